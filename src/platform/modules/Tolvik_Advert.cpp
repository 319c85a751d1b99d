#include "platform/modules/Tolvik_Advert.h"

#include <nlohmann/json.hpp>

#include "platform/bridge/GameSDK.h"
#include "platform/modules/Answers.h"

using namespace SDK::Scripts::Plat;
using namespace SDK::Scripts::Utils;

namespace FrameWork::Scripts::Module {
namespace {

std::int64_t PlacementNumber(const std::string& adunitId) { return Engine::Text::Parse<std::int64_t>(adunitId); }

void Ask(platActionID action, const char* logPrefix, const JsonValue& request) {
    const std::string text = Json::Serialize(request);
    Debuger::Log(logPrefix + text);
    SDK::Scripts::App::GameSDK::GamePlat().DoAction(action, text);
}

void LogFault(const std::string& fault) { Debuger::Log("广告获取返回参数有错" + fault); }

}  // namespace

void Tolvik_Advert::CreateAdvert(const std::string& adunitId, CreateAdvertFunc cb, const std::string& adType,
                                 const std::string& appExtra, const std::string& extraInfo) {
    const std::int64_t placement = PlacementNumber(adunitId);
    if (cb) adVertList[adunitId] = std::move(cb);
    Ask(platActionID::action_CreateAdvert, "请求创建广告:",
        {{"appAdTypes", adType}, {"placementId", placement}, {"appExtra", appExtra}, {"extraInfo", extraInfo}});
}

void Tolvik_Advert::ShowAdvert(const std::string& adunitId, JsonValue adInfo, ShowAdvertFunc cb) {
    adInfo["placementId"] = PlacementNumber(adunitId);
    if (cb) adVertResultList[adunitId] = std::move(cb);
    Ask(platActionID::action_ShowAdvert, "请求展示广告:", adInfo);
}

void Tolvik_Advert::RemoveAdvert(const std::string& adunitId, JsonValue adInfo) {
    adInfo["placementId"] = adunitId;
    Ask(platActionID::action_RemoveAdvert, "移除广告:", adInfo);
}

JsonValue Tolvik_Advert::GetCacheAdvert() const {
    JsonValue cache = Json::Parse(Bridge().DoAction(platActionID::action_GetAdvertType, ""));
    if (!cache.is_object()) return nullptr;
    return cache;
}

void Tolvik_Advert::OnPlatEventBack(std::string_view methonName, int code, const std::string& data) {
    if (IsEvent(methonName, code, platActionID::event_CreateAdvert))
        OnLoaded(Json::Parse(data));
    else if (IsEvent(methonName, code, platActionID::event_ShowAdvert))
        OnShown(Json::Parse(data));
}

void Tolvik_Advert::OnLoaded(const JsonValue& answer) {
    const auto adId = Json::MemberText(answer, "placementId");
    if (!adId) return Debuger::Log("拉取广告失败,广告ID(场景)不存在");

    const auto ret = RetOf(answer);
    const auto adType = Json::MemberText(answer, "adType");
    const auto extra = Json::MemberText(answer, "callbackExtra");
    if (!ret || !adType || !extra) return LogFault(R"(: it needs "ret", "adType" and "callbackExtra")");

    // Taken out first: the callback may load the placement again.
    const auto waiting = adVertList.extract(*adId);
    if (!waiting) return LogFault(": nobody is loading placement " + *adId);
    waiting.mapped()(*ret == BaseGamePlat::success, *adId, *adType, *extra, answer);
}

void Tolvik_Advert::OnShown(const JsonValue& answer) {
    const auto adId = Json::MemberText(answer, "placementId");
    if (!adId) return Debuger::Log("展示广告结果:广告ID(场景)不存在");

    const auto ret = RetOf(answer);
    if (!ret) return LogFault(R"(: it needs "ret")");

    const auto registered = adVertResultList.find(*adId);
    if (registered == adVertResultList.end()) return LogFault(": nobody is showing placement " + *adId);
    registered->second(*ret, *adId, answer);
}

}  // namespace FrameWork::Scripts::Module
