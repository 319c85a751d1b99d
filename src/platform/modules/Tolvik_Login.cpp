#include "platform/modules/Tolvik_Login.h"

#include <nlohmann/json.hpp>

#include "platform/bridge/BaseGamePlat.h"
#include "platform/modules/Answers.h"
#include "platform/utils/Mask.h"
#include "platform/utils/Util.h"

using namespace SDK::Scripts::Plat;
using namespace SDK::Scripts::Utils;

namespace FrameWork::Scripts::Module {
namespace {

bool TellsOfSuccess(const JsonValue& answer, std::string_view key) {
    if (!answer.is_object()) return false;
    const int result = Util::string2int(Json::MemberText(answer, key).value_or("-1"));
    if (result != BaseGamePlat::success) Debuger::LogDebug(fmt::format("login plat faild ret = {}", result));
    return result == BaseGamePlat::success;
}

}  // namespace

void Tolvik_Login::Login(bool isGuest, std::string_view loginType, LoginFunc cb) {
    loginBack = std::move(cb);
    LoginWeb(isGuest, loginType);
}

void Tolvik_Login::LoginWeb(bool isGuest, std::string_view loginType) {
    Bridge().Login(isGuest, loginType.empty() ? "default" : loginType);
}

void Tolvik_Login::LoginSwitchAccount() { Bridge().SwitchAccount("default"); }

void Tolvik_Login::OnPlatEventBack(std::string_view methonName, int code, const std::string& data) {
    const bool isLogin = methonName == "login";
    if (!isLogin && !IsEvent(methonName, code, platActionID::eventPlatLoginByYSDK)) return;

    const bool ret = isLogin ? OnLogin(code, data) : OnLoginEvent(data);
    if (loginBack) loginBack(ret, code, userInfo);
}

bool Tolvik_Login::OnLogin(int code, const std::string& data) {
    const bool ok = ParseLoginMsg(data);
    if (code != BaseGamePlat::success) {
        Debuger::LogDebug("登录失败:" + Mask(data));
        return false;
    }
    Debuger::LogDebug(ok ? fmt::format("登录成功login:{}", userInfo.userId) : "登录失败login");
    return ok;
}

bool Tolvik_Login::OnLoginEvent(const std::string& data) {
    const bool ok = ParseLoginMsgFB(data);
    Debuger::LogDebug(ok ? fmt::format("登录成功action:{}", userInfo.userId) : "登录失败action");
    return ok;
}

bool Tolvik_Login::ParseLoginMsg(const std::string& loginMsg) {
    userInfo.msgInfo = loginMsg;
    const JsonValue answer = Json::Parse(loginMsg);
    if (!TellsOfSuccess(answer, answer.contains("ret") ? "ret" : "code")) return false;
    ReadUser(answer);
    return true;
}

bool Tolvik_Login::ParseLoginMsgFB(const std::string& loginMsg) {
    userInfo.msgInfo = loginMsg;
    const JsonValue answer = Json::Parse(loginMsg);
    if (!TellsOfSuccess(answer, "code")) return false;

    const auto msg = Json::MemberText(answer, "msg");
    if (!msg) return true;
    const JsonValue user = Json::Parse(*msg);
    if (user.is_object()) ReadUser(user);
    return user.is_object();
}

void Tolvik_Login::ReadUser(const JsonValue& user) {
    if (const auto text = Json::MemberText(user, "userId")) userInfo.userId = Util::string2int(*text);
    if (const auto text = Json::MemberText(user, "time")) userInfo.timeExpire = Util::string2long(*text);
    if (const auto text = Json::MemberText(user, "gender")) userInfo.gender = *text == "F" ? 0 : 1;
    if (const auto text = Json::MemberText(user, "accountName")) userInfo.nickName = *text;
    if (const auto text = Json::MemberText(user, "icon")) userInfo.headIndex = Util::string2int(*text);
    if (const auto text = Json::MemberText(user, "iconUrl")) userInfo.picUrl = *text;
    if (const auto text = Json::MemberText(user, "deviceToken")) userInfo.deviceToken = *text;
    ReadNumber(user, "platCoin", userInfo.platCoin);
    userInfo.loginInfo = std::make_shared<const JsonValue>(user);
}

}  // namespace FrameWork::Scripts::Module
