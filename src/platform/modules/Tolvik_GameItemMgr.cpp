#include "platform/modules/Tolvik_GameItemMgr.h"

#include <nlohmann/json.hpp>

#include "platform/bridge/BaseGamePlat.h"
#include "platform/http/HttpClient.h"
#include "platform/modules/Answers.h"
#include "platform/utils/Common.h"
#include "platform/utils/MD5.h"
#include "platform/utils/Timer.h"
#include "platform/utils/Util.h"

using namespace SDK::Scripts::Utils;
using SDK::Scripts::Plat::platActionID;

namespace FrameWork::Scripts::Module {
namespace {

constexpr double batchMilliseconds = 1000;
constexpr int noPosition = -1;

constexpr int miniGame = 2;
constexpr int installedApp = 4;
constexpr auto launchAppAction = platActionID{131};

std::string TextIn(const JsonValue& object, std::string_view key) { return Util::JsonData<std::string>(object, key); }

int IntegerIn(const JsonValue& object, std::string_view key, int fallback = 0) {
    return object.contains(key) ? Util::JsonData<int>(object, key) : fallback;
}

JsonValue AppLaunch(const JsonValue& extend) {
    return {{"os", 2},
            {"packageName", TextIn(extend, "packageName")},
            {"defaultActivity", TextIn(extend, "activity")},
            {"scheme", TextIn(extend, "scheme")}};
}

JsonValue MiniGameLaunch(int gameId, int fromGameId, const JsonValue& extend) {
    return {{"gameId", gameId},
            {"fromGameId", fromGameId},
            {"isHost", 1},
            {"gameEngine", IntegerIn(extend, "gameEngine", 6)},
            {"gameSrcPath", TextIn(extend, "gameSrcPath")},
            {"orientation", Json::MemberText(extend, "orientation").value_or("portrait")},
            {"h5Type", IntegerIn(extend, "h5Type", 3)},
            {"isIntermodalCame", IntegerIn(extend, "isIntermodalCame")},
            {"scheme", TextIn(extend, "scheme")}};
}

}  // namespace

void Tolvik_GameItemMgr::GetRecommendGame(int position, GetRecommendFunc cb) {
    if (position <= 0) return Debuger::LogWarning("位置不能<=0");
    recommend_index.try_emplace(position, std::move(cb));
    if (recommend_time) return;
    recommend_time = Timer::SetTimeOut([this] { Common::ChildThreadCall([this] { SendBatch(); }); }, batchMilliseconds);
}

void Tolvik_GameItemMgr::SendBatch() {
    std::string positions;
    for (const auto& [position, cb] : recommend_index) {
        positions += fmt::format("{}|", position);
        recommend_index_back[position] = cb;
    }
    recommend_index.clear();
    recommend_time.reset();

    Debuger::Log("批量请求 = " + positions);
    const auto deliver = [this](int success, const RecommendInfo& info, int position) {
        const auto waiting = recommend_index_back.extract(position);
        if (waiting && waiting.mapped()) waiting.mapped()(success, info, position);
    };
    GetRecommendList(deliver, positions);
}

void Tolvik_GameItemMgr::GetRecommendList(GetRecommendFunc cb, const std::string& positions) {
    const std::string url = Bridge().GetUrlByBaseInfo("recommendGame") + "&position=" + positions + "&interfaceVer=1";
    HttpClient::Request(url, "", [this, cb = std::move(cb)](const WebData& reply) {
        const JsonValue answer = AcceptedAnswer(reply);
        if (!answer.is_null()) {
            Debuger::Log("请求推荐游戏配置成功");
            return ParseData2(answer, cb);
        }
        Debuger::Log(reply.isSuccess ? "获取游戏推荐配置失败" : "请求推荐游戏配置失败");
        if (cb) cb(0, RecommendInfo(), noPosition);
    });
}

void Tolvik_GameItemMgr::ParseData2(const JsonValue& answer, const GetRecommendFunc& cb) {
    const JsonValue& games = Json::Member(answer, "data2");
    if (!games.is_object()) return Debuger::Log("");
    for (const auto& [position, game] : games.items()) ParseData(game, Util::string2int(position), cb);
}

void Tolvik_GameItemMgr::ParseData(const JsonValue& value, int position, const GetRecommendFunc& cb) {
    const RecommendInfo info = ParseRecommendData(value, position);
    if (cb) cb(1, info, position);
}

Tolvik_GameItemMgr::RecommendInfo Tolvik_GameItemMgr::ParseRecommendData(const JsonValue& data, int position) {
    RecommendInfo info(MD5::GetMD5(fmt::format("{0}_{0}_{0}", position)));
    info.iconInfo = IconInfo(TextIn(data, "icon"));
    info.iconInfo.iconType = IntegerIn(data, "iconType");
    info.iconInfo.pos = position;

    info.gameInfo = GameInfo(IntegerIn(data, "gameId"));
    info.gameInfo.gameType = IntegerIn(data, "gameType");
    info.gameInfo.downloadUrl = TextIn(data, "downloadUrl");
    info.gameInfo.newVersion = IntegerIn(data, "newVersion");
    if (JsonValue extend = Json::Parse(TextIn(data, "extend")); extend.is_object())
        info.gameInfo.extend = std::make_shared<const JsonValue>(std::move(extend));

    recommendCfg.try_emplace(info.key, info);
    return info;
}

Tolvik_GameItemMgr::RecommendInfo Tolvik_GameItemMgr::GetRecommendGameByKey(const std::string& key) const {
    const auto found = recommendCfg.find(key);
    return found == recommendCfg.end() ? RecommendInfo() : found->second;
}

void Tolvik_GameItemMgr::ClickRecommendGame(const std::string& key, const Engine::Action& /*cb*/) {
    const RecommendInfo info = GetRecommendGameByKey(key);
    if (info.key.empty()) return Debuger::Log("推荐游戏不存在");

    const GameInfo& game = info.gameInfo;
    const JsonValue extend = game.extend ? *game.extend : JsonValue();
    if (game.gameType == installedApp)
        Bridge().DoAction(launchAppAction, Json::Serialize(AppLaunch(extend)));
    else if (game.gameType == miniGame)
        Bridge().DoAction(platActionID::actionBuiltGame,
                          Json::Serialize(MiniGameLaunch(game.gameId, Bridge().GameId, extend)));
    else
        Debuger::Log(fmt::format("不支持的推荐游戏类型 = {0}", game.gameType));
}

}  // namespace FrameWork::Scripts::Module
