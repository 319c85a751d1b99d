#include <nlohmann/json.hpp>

#include "content/downloads/BodyKind.h"
#include "engine/base/Text.h"
#include "engine/net/Url.h"
#include "engine/net/WebRequest.h"
#include "platform/http/HttpClient.h"
#include "platform/modules/Tolvik_Login.h"
#include "platform/modules/Tolvik_SwitchKey.h"
#include "platform/network/NetworkManager.h"
#include "platform/sdk/Shorthands.h"
#include "platform/utils/Util.h"

using namespace Engine;
using namespace FrameWork::Scripts::Module;
using namespace SDK::Scripts::Utils;
using namespace Velmor::Manager::Sdk;

namespace Velmor::Manager {
namespace {

constexpr int addressEvent = 20005;
constexpr int loginEvent = 30002;

constexpr double addressTimeout = 6;
constexpr float addressRetryDelay = 1;
constexpr int reportedPageCharacters = 400;

std::string FirstCharacters(std::string_view text, int count) {
    std::string_view rest = text;
    for (int i = 0; i < count && !rest.empty(); ++i) Text::TakeCodePoint(rest);
    return std::string(text.substr(0, text.size() - rest.size()));
}

}  // namespace

std::string VelmorSDKManager::AddressUrl() const {
    return fmt::format("{0}&connversion=2&socketType=1&gameId={1}&appId={1}&gameVersion={2}&channel={3}",
                       GameSDK::GamePlat().GetUrlByBaseInfo("gameServerNetIp"), gameID, gameVersion,
                       Url::EscapeValue(gameChannel));
}

void VelmorSDKManager::GetThisGameServerNetIp() {
    Debuger::Log("获取游戏服务器GameWeb");
    const std::string url = AddressUrl();
    Log::Info("获取游戏服务器url 1111 = " + Mask(url));
    StartCoroutine(DiscoverAddress(url));
}

Routine VelmorSDKManager::DiscoverAddress(std::string url) {
    while (true) {
        const auto request = WebRequest::Get(url);
        request->SetTimeout(addressTimeout);
        co_await request->Send();

        const std::string body = request->GetText();
        if (BodyKind::IsPageAnswer(body)) {
            SendEvent(startupEvent, "读到html页面:" + FirstCharacters(Mask(body), reportedPageCharacters));
        } else if (!request->Failed()) {
            ReadAddress(body);
            co_return;
        }
        SendEvent(startupEvent, "链接内容获取失败:" + Mask(url) + ",reason:" + request->GetError());
        Log::Info("获取游戏服务器url 2222 = false");
        co_await Seconds(addressRetryDelay);
    }
}

void VelmorSDKManager::ReadAddress(const std::string& body) {
    Log::Info("获取游戏服务器url 2222 = true");
    SendEvent(addressEvent, Prefixed("获取IP|" + Mask(body)));
    Log::Info("获取游戏服务器data1 = " + Mask(body));

    const JsonValue answer = Json::Parse(body);
    const JsonValue& gateways = Json::Member(answer, "gwayList");
    if (!gateways.is_array()) return Log::Info(R"(内容错误:the answer is no object with an array "gwayList")");

    for (const JsonValue& gateway : gateways) {
        const auto ip = Util::JsonData<std::string>(gateway, "ip");
        const auto port = Util::JsonData<int>(gateway, "port");
        Log::Info("获取游戏服务器ip1= {}", ip);
        Log::Info("获取游戏服务器port1= {}", port);
        Require(networkMgr(), "the link manager").SetAddrAndPort(ip, port);
        isGetIPAndPort = true;
        if (loginBack) Login(loginType, isFaceBook, loginBack);
    }
}

void VelmorSDKManager::GetGameServerNetIp(Function getGameServerFun) const {
    const std::string url = AddressUrl();
    Debuger::LogDebug("获取游戏服务器url = " + Mask(url));
    const auto onReply = [getGameServerFun = std::move(getGameServerFun)](const WebData& reply) {
        CallIfGiven(getGameServerFun, reply.isSuccess, reply.msg);
    };
    HttpClient::Request(url, "", onReply, "GET", /*withTimeOut=*/false);
}

void VelmorSDKManager::OnDisConnected() const { Require(networkMgr(), "the link manager").OnDisConnected(); }

void VelmorSDKManager::Login(std::string type, bool faceBook, Function loginCb) {
    loginBack = std::move(loginCb);
    loginType = std::move(type);
    isFaceBook = faceBook;
    if (!isGetIPAndPort) return;

    if (faceBook) SendEvent(loginEvent, "玩家fb版本=" + DoActionSDK(R"({"packageName":"com.facebook.katana"})"));
    Module<Tolvik_Login>().Login(false, loginType, [this, faceBook](bool ret, int code, const UserInfo& userInfo) {
        OnLoginResult(ret, code, userInfo);
        if (faceBook && ret) Ask(platActionID::actionFaceBookFriends);
    });
}

void VelmorSDKManager::OnLoginResult(bool ret, int code, const UserInfo& userInfo) {
    const std::string json = userInfo.loginInfo ? Json::Serialize(*userInfo.loginInfo) : "null";
    Debuger::Log("登录结果=" + Mask(json));
    if (!loginBack) return;

    Debuger::Log("登录结果=方法" + Mask(json));
    SendEvent(loginEvent, fmt::format("登录返回码={},结果={}", code, Mask(userInfo.msgInfo)));
    const Function callback = std::exchange(loginBack, nullptr);
    loginType.clear();
    isFaceBook = false;
    userId = userInfo.userId;
    callback(ret, json);
}

void VelmorSDKManager::LogOut() const { Ask(platActionID::actionLogOut); }

void VelmorSDKManager::GMSwitch(Function switchFun) const {
    Debuger::Log("开关结果1=");
    Module<Tolvik_SwitchKey>().tolvik_SwitchKeyHandle.Add(
        [switchFun = std::move(switchFun)](bool ok, const JsonValue&) {
            const auto& switches = Module<Tolvik_SwitchKey>();
            const int checkHandle = Util::string2int(switches.GetSwitchByKey("checkHandle"));
            const std::string video = switches.GetSwitchByKey("VideoShareSwitch");
            Debuger::Log("开关结果=" + video);
            CallIfGiven(switchFun, ok, checkHandle, video);
        });
}

}  // namespace Velmor::Manager
