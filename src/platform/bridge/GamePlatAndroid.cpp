#include "platform/bridge/GamePlatAndroid.h"

#include "engine/host/Host.h"
#include "platform/utils/Common.h"
#include "platform/utils/Mask.h"

namespace SDK::Scripts::Plat {
namespace {

/// The last argument of a host call tags its kind.
enum Tag { loginTag = 0, switchAccountTag = 1, payTag = 2, actionTag = 3 };

template <class... Args>
std::string CallHost(const char* method, const std::string& receiver, Tag tag, const Args&... args) {
    std::string answer;
    Utils::Common::SafeCall([&] {
        answer = Engine::Host::Current().Call(method, {receiver, "OnCallBack", args..., static_cast<int>(tag)});
    });
    return answer;
}

}  // namespace

void GamePlatAndroid::Init(const SDKPlatCfg& cfg) {
    PlatName = "android";
    BaseGamePlat::Init(cfg);
}

void GamePlatAndroid::Login(bool /*isGuest*/, std::string_view loginType) {
    if (loginType == "default")
        CallHost("login", ListingName, loginTag);
    else
        DoAction(platActionID::actionNewLoginByYSDK, loginType);
}

void GamePlatAndroid::SwitchAccount(std::string_view loginType) {
    BaseGamePlat::SwitchAccount(loginType);
    CallHost("switchAccount", ListingName, switchAccountTag);
}

void GamePlatAndroid::Pay(const std::string& payInfo) { CallHost("pay", ListingName, payTag, payInfo); }

std::string GamePlatAndroid::DoAction(platActionID id, std::string_view str) {
    return DoActionStr(static_cast<int>(id), str);
}

std::string GamePlatAndroid::DoActionStr(int id, std::string_view str) {
    if (id != static_cast<int>(platActionID::ationGoToThirdAppAF))
        Engine::Log::Info("DoAction{},str={}", id, Utils::Mask(str));
    return CallHost("action", ListingName, actionTag, id, std::string(str));
}

}  // namespace SDK::Scripts::Plat
