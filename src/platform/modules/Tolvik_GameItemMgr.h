#pragma once

#include <map>
#include <optional>

#include "engine/base/Delegate.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/ThreadPool.h"
#include "platform/modules/BaseModule.h"
#include "platform/utils/Json.h"

namespace FrameWork::Scripts::Module {

/// Cross-promotion: fetches the games recommended for positions on screen, and launches them.
class Tolvik_GameItemMgr : public SDK::Scripts::Module::BaseModule {
public:
    using JsonValue = SDK::Scripts::Utils::JsonValue;

    struct IconInfo {
        IconInfo() = default;
        explicit IconInfo(std::string icon) : icon(std::move(icon)), iconType(1), pos(1) {}

        std::string icon;
        int iconType = 0;
        int pos = 0;
    };

    struct GameInfo {
        GameInfo() = default;
        explicit GameInfo(int id) : gameId(id), gameType(1), newVersion(-1) {}

        int gameId = 0;
        int gameType = 0;
        std::string downloadUrl;
        int newVersion = 0;
        std::shared_ptr<const JsonValue> extend;
    };

    struct RecommendInfo {
        explicit RecommendInfo(std::string key = "") : key(std::move(key)) {}

        std::string key;  ///< Empty in the record of no game.
        IconInfo iconInfo;
        GameInfo gameInfo;
    };

    /// `success` is 1 or 0.
    using GetRecommendFunc = Engine::Delegate<void(int success, const RecommendInfo& info, int position)>;

    /// The positions asked for within a second go out as one request. A position that already waits for it keeps its
    /// first callback, and one that the answer leaves out gets no call.
    void GetRecommendGame(int position, GetRecommendFunc cb);

    /// `positions` is like "3|5|". `cb` gets each game, or one failure with position -1.
    void GetRecommendList(GetRecommendFunc cb, const std::string& positions);

    RecommendInfo GetRecommendGameByKey(const std::string& key) const;

    /// Has the host launch the game. The host gives no answer, so `cb` is never called.
    void ClickRecommendGame(const std::string& key, const Engine::Action& cb);

    void ParseData2(const JsonValue& answer, const GetRecommendFunc& cb);
    void ParseData(const JsonValue& value, int position, const GetRecommendFunc& cb);

    /// The first record of a position is the one that is kept.
    RecommendInfo ParseRecommendData(const JsonValue& data, int position);

private:
    void SendBatch();

    Engine::OrderedMap<int, GetRecommendFunc> recommend_index;  ///< Waiting for the next batch.
    std::map<int, GetRecommendFunc> recommend_index_back;       ///< Waiting for their batch's answer.
    std::optional<Engine::PoolTimer> recommend_time;
    std::map<std::string, RecommendInfo> recommendCfg;
};

}  // namespace FrameWork::Scripts::Module
