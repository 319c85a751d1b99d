#include "platform/bridge/GamePlatWin.h"

#include "core/config/Deployment.h"
#include "engine/net/Url.h"
#include "platform/http/HttpClient.h"
#include "platform/utils/MD5.h"
#include "platform/utils/Prefs.h"
#include "platform/utils/Timer.h"

using namespace SDK::Scripts::Utils;
using Engine::Url::EscapeValue;

namespace SDK::Scripts::Plat {
namespace {

constexpr int guestLogin = 1;
constexpr int accountLogin = 2;

/// The deployment's key for the salt of passwords.
constexpr std::string_view PLAT_PWD_KEY = "platformPasswordSalt";

}  // namespace

void GamePlatWin::Login(bool /*isGuest*/, std::string_view /*loginType*/) {
    Prefs::SetItem("plat_username", "");
    Prefs::SetItem("plat_password", "");
    HttpClient::Request(GetUrl("login") + "?" + LoginQuery(), "",
                        [this](const WebData& reply) { OnLoginBack(reply.isSuccess ? success : 0, reply.msg); });
}

std::string GamePlatWin::LoginQuery() const {
    const bool hasAccount = !Cfg.userName.empty() && !Cfg.pwd.empty();
    const int guest = hasAccount ? accountLogin : guestLogin;
    const std::string pwd = hasAccount ? MD5::GetMD5(Deployment::Get(PLAT_PWD_KEY) + Cfg.pwd) : Cfg.pwd;
    const std::int64_t time = Timer::GetTimeStamp(false);
    const std::string sign = MD5::GetMD5(
        fmt::format("{}{}{}{}{}{}{}{}", Channel, GameId, GameVersion, guest, pwd, time, Cfg.userName, Cfg.appKey));
    return fmt::format("guest={0}&channel={1}&gameId={2}&gameVersion={3}&time={4}&sign={5}&username={6}&pwd={7}", guest,
                       EscapeValue(Channel), GameId, GameVersion, time, sign, EscapeValue(Cfg.userName),
                       EscapeValue(pwd));
}

std::string GamePlatWin::DoAction(platActionID id, std::string_view str) {
    return DoActionStr(static_cast<int>(id), str);
}

std::string GamePlatWin::DoActionStr(int id, std::string_view str) {
    BaseGamePlat::DoActionStr(id, str);
    switch (static_cast<platActionID>(id)) {
        case platActionID::action_XWBind:
            OnEventBack(static_cast<int>(platActionID::eventPlatXWBind), R"({"ret":1,"wxAppId":"appId"})");
            return "";
        case platActionID::actionGet_WebCommomUrlStr: return CommonQuery();
        case platActionID::actionGetChannelId: return Channel;
        default: return "";
    }
}

std::string GamePlatWin::CommonQuery() const {
    return fmt::format(
        "userId={0}&gameId={1}&chargeGameId={2}&gameVersion={3}&appId={4}&supportType=1&channel={5}&apkVersion=100010"
        "&sdkVersion=100010&device=iphone-X&imei=&imsi=0&iccid=0&carrier=0&osInfo=&network=WIFI&radius=0&latitude=0"
        "&lontitude=0&token={6}&time={7}",
        UserID, GameId, GameId, GameVersion, AppId, EscapeValue(Channel), EscapeValue(Token), Time);
}

}  // namespace SDK::Scripts::Plat
