#include "platform/bridge/BaseGamePlat.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/config/Deployment.h"
#include "engine/base/Lasting.h"
#include "engine/base/ProtectedStore.h"
#include "engine/base/Text.h"
#include "platform/utils/Debuger.h"
#include "platform/utils/Mask.h"
#include "platform/utils/Prefs.h"
#include "platform/utils/Util.h"

using namespace Engine;
using namespace SDK::Scripts::Utils;

namespace SDK::Scripts::Plat {
namespace {

using LoginType = BaseGamePlat::PLAT_LOGIN_TYPE;

constexpr LoginType defaultLoginType = {"default", "", "login"};

constexpr LoginType knownLoginTypes[] = {
    {"ysdk_wx", "WX_LOGIN", "action88"},
    {"wx_88", "WX_LOGIN", "action88"},
    {"vivo", "VIVO_LOGIN", "action88"},
    {"xianliao", "SG_LOGIN", "action88"},
    {"ysdk_qq", "QQ_LOGIN", "action88"},
    {"guest_88", "GUEST_LOGIN", "action88"},
    {"fb_88", "FB_LOGIN", "action88"},
    {"apple", "APPLE_LOGIN", "action88"},
    {"phone_88", "PHONE_LOGIN", "action88"},
    {"guest", "", "login"},
    defaultLoginType,
    {"huawei_88", "HUAWEI_LOGIN", "huawei_88"},
    {"gmail_88", "GMAIL_LOGIN", "gmail_88"},
};

// The deployment's keys for the host labels.
constexpr std::string_view webService = "platformWebServiceLabel";
constexpr std::string_view gameCentre = "platformGameCentreLabel";
constexpr std::string_view microService = "platformMicroServiceLabel";

struct Endpoint {
    std::string_view key, host, path;
};

constexpr Endpoint endpoints[] = {
    {"gamewebLogin", webService, "/userInfo/login"},
    {"recommendGame", webService, "/wx/getJumpInfo"},
    {"redpackgenerate", webService, "/redpack/generate"},
    {"redpackreceive", webService, "/redpack/receive"},
    {"redpackextract", webService, "/redpack/extract"},
    {"luckCashPrizeExtract", webService, "/redpack/luckCashPrizeExtract"},
    {"extractRecord", webService, "/redpack/extractRecord"},
    {"gameServerNetIp", gameCentre, "/game/mobile/gameCenter/getConnServerCfg"},
    {"gameUnifySwitch", gameCentre, "/game/mobile/stat/gameUnifySwitch"},
    {"login", gameCentre, "/user/h5Login"},
    {"bandQuery", microService, "/micro/wx/bandQuery"},
};

const LoginType* FindLoginType(const auto& table, std::string_view type) {
    const auto found = std::ranges::find(table, type, &LoginType::type);
    return found == std::end(table) ? nullptr : &*found;
}

std::string NameOf(platActionID id) {
    constexpr std::pair<platActionID, const char*> names[] = {
#define ACTION(name, number) {platActionID::name, #name},
#include "platform/bridge/platActionID.inc"
#undef ACTION
    };
    for (const auto& [member, name] : names)
        if (member == id) return name;
    return std::to_string(static_cast<int>(id));
}

std::string LogAction(const std::string& id, std::string_view str) {
    Debuger::LogDebug("action = " + id + ",msg = " + Mask(str));
    return "";
}

}  // namespace

void BaseGamePlat::Init(const SDKPlatCfg& cfg) {
    ReadLoginTypes();
    AppId = cfg.appId;
    GameId = cfg.gameId;
    Domain = cfg.domain;
    Channel = cfg.channel;
    GameVersion = cfg.gameVersion;
    Cfg = cfg;
    Debuger::Log("==========Domain=================" + Domain);
    DoAction(platActionID::action_SetGameId, Json::Serialize({{"gameId", std::to_string(GameId)}}));
    DoAction(platActionID::action_SetGameVersion, Json::Serialize({{"gameVersion", std::to_string(GameVersion)}}));
    UpdateChannel();
}

void BaseGamePlat::ReadLoginTypes() {
    loginTypes = {defaultLoginType};
    const std::string answer = DoAction(platActionID::action_Plat_Login_Type, "");
    if (answer.empty()) return Debuger::Log("sdk -> 没有配置登录方式,只支持游客");

    const JsonValue offer = Json::Parse(answer);
    const JsonValue& names = Json::Member(offer, "loginsdk");
    if (!names.is_array()) return;
    for (const JsonValue& name : names) {
        const LoginType* known = FindLoginType(knownLoginTypes, Json::TextOf(name));
        if (known && !FindLoginType(loginTypes, known->type)) loginTypes.push_back(*known);
    }
}

void BaseGamePlat::SwitchAccount(std::string_view) { DoAction(platActionID::actionLogOut, ""); }

std::string BaseGamePlat::DoAction(platActionID id, std::string_view str) { return LogAction(NameOf(id), str); }

std::string BaseGamePlat::DoActionStr(int id, std::string_view str) { return LogAction(std::to_string(id), str); }

void BaseGamePlat::OnCallBack(std::string_view msg) {
    const auto envelope = Json::Deserialize<JsonData>(msg);
    const auto code = Text::TryParse<int>(envelope.errorCode);
    if (!code) return;

    if (envelope.methodName == "login" || envelope.methodName == "switchAccount")
        OnLoginBack(*code, envelope.data);
    else if (envelope.methodName == "pay")
        OnPayBack(*code, envelope.data);
    else if (envelope.methodName == "action")
        OnEventBack(*code, envelope.data);
}

void BaseGamePlat::OnLoginBack(int code, const std::string& data) {
    if (code == success) code = ParseLoginMsg(data);
    UpdateChannel();
    BaseUrl = DoAction(platActionID::actionGet_WebCommomUrlStr, "");
    gamePlatEvent("login", code, data);
}

int BaseGamePlat::ParseLoginMsg(std::string_view loginMsg) {
    JsonValue answer = Json::Parse(loginMsg);
    if (!answer.is_object()) return success;

    const int ret = Util::string2int(Json::MemberText(answer, "ret").value_or("-1"));
    if (ret != success) {
        Debuger::LogDebug(fmt::format("login plat faild ret = {}", ret));
        return 0;
    }
    if (const auto id = Json::MemberText(answer, "userId")) UserID = Util::string2int(*id);
    if (const auto name = Json::MemberText(answer, "username")) Prefs::SetItem("plat_username", *name);
    if (const auto password = Util::JsonData<std::string>(answer, "password"); !password.empty())
        ProtectedStore::Set("plat_password", password);
    if (const auto token = Json::MemberText(answer, "token")) Token = *token;
    if (const auto time = Json::MemberText(answer, "time")) Time = Util::string2int(*time);
    PlayerInfo = std::make_shared<const JsonValue>(std::move(answer));
    return success;
}

std::vector<std::string> BaseGamePlat::GetLoginTypes() const {
    std::vector<std::string> names;
    names.reserve(loginTypes.size());
    for (const LoginType& loginType : loginTypes) names.emplace_back(loginType.type);
    return names;
}

LoginType BaseGamePlat::GetLoginType(std::string_view type) const {
    const LoginType* found = FindLoginType(loginTypes, type);
    return found ? *found : defaultLoginType;
}

void BaseGamePlat::UpdateChannel() {
    Channel = DoAction(platActionID::actionGetChannelId, "");
    Debuger::Log("channel = " + Channel);
}

std::string BaseGamePlat::GetUrl(std::string_view key) const {
    const auto* endpoint = std::ranges::find(endpoints, key, &Endpoint::key);
    if (endpoint == std::end(endpoints) || Domain.empty()) return "";
    return fmt::format("https://{}{}{}", Deployment::Get(endpoint->host), Domain, endpoint->path);
}

const JsonValue& BaseGamePlat::GetPlayerInfoByKey(std::string_view key) const {
    if (!PlayerInfo) return Lasting<const JsonValue>();
    if (!PlayerInfo->contains(key)) Debuger::Log(fmt::format("playinfo is not exist {}", key));
    return Json::Member(*PlayerInfo, key);
}

}  // namespace SDK::Scripts::Plat
