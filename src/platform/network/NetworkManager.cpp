/*
 * Keeps one game-server link alive and passes its traffic to Lua. `Connect` opens a client and
 * arms the retry counter; the client's events then set atomics in the shared `LinkState`, possibly
 * on another thread. `OnUpdate` compares these with what Lua last heard, reports a difference and
 * starts an attempt when one is due. An instance replaces its client at each attempt, but its two
 * handlers stay subscribed until `Close` or the destructor.
 */
#include "platform/network/NetworkManager.h"

#include <array>
#include <utility>

#include <fmt/compile.h>

#include "core/config/AppConst.h"
#include "core/util/Util.h"
#include "engine/base/Lasting.h"
#include "engine/base/Text.h"
#include "platform/network/LinkEvent.h"

namespace Velmor::Manager {

using namespace Engine;
using SDK::Scripts::Network::NetMsg;
using SDK::Scripts::Network::SendLinkEvent;
using Utility::Util;

namespace {

constexpr int defaultPort = 6800;
constexpr int requestId = 0x00893200;
constexpr int requestOption = 2;
constexpr float reconnectSeconds = 5;
// Retries run while the counter is at most this. Without any report it climbs 0, 1, 2, 3, 4 and
// the retries end after the fourth; a reported failure sets it back to 0, so they go on.
constexpr int lastArmedCount = 3;

struct LinkState {
    std::string addr = AppConst::NetServerAddr;
    int port = defaultPort;
    std::atomic<bool> curNetState = false;
    std::atomic<bool> lastNetState = false;  ///< What Lua was last told.
    std::atomic<float> reConnectTime = 0;
};

LinkState& Link() { return Lasting<LinkState>(); }

void LogAddress() { Log::Warning("Connect Server Address:{} Port:{}", Link().addr, Link().port); }

}  // namespace

NetworkManager::NetworkManager() { Link(); }  // The address is the one in force now.

NetworkManager::~NetworkManager() { Unsubscribe(); }  // A script can make one, connect it and let it go.

std::string NetworkManager::GetAddr() const { return Link().addr; }
bool NetworkManager::GetCurNetState() const { return Link().curNetState; }
int NetworkManager::GetServerType() const { return static_cast<int>(AppConst::serverType); }

void NetworkManager::SetAddrAndPort(std::string addr, int port) {
    Link().addr = std::move(addr);
    Link().port = port;
}

void NetworkManager::Connect(Script::Function callback) {
    SendLinkEvent("连接游戏服");
    isOnUpdate = true;
    CloseClient();
    callBack = std::move(callback);
    Link().curNetState = false;

    const auto hold = Client::HoldEvents();  // The outcome must not come before the counter is armed.
    OpenClient();
    tryReconnectTimes = 0;
    LogAddress();
}

void NetworkManager::ReConnect() {
    const std::string attempt = fmt::format("重连第{}次", ++tryReconnectTimes);
    SendLinkEvent(attempt);
    Log::Info(attempt);
    CloseClient();
    Link().curNetState = false;  // The abandoned connect may have succeeded at the last moment.
    OpenClient();
}

void NetworkManager::Close() {
    Log::Info("主动断开socket");
    CloseClient();
    // Comes before the resets below: a handler still running could otherwise set the state again
    // after them. With both flags false, the next tick sees no change to report.
    Unsubscribe();
    Link().curNetState = false;
    Link().lastNetState = false;
    tryReconnectTimes = noReconnect;
    LogAddress();
}

void NetworkManager::OnDispose() {
    CloseClient();
    Log::Info("~NetworkManager was destroy");
}

void NetworkManager::OpenClient() {
    mClient = std::make_shared<Client>(Link().addr, Link().port);
    // Subscribed before the connect starts, because a failure can be reported from inside
    // `Connect`.
    Client::NetConnEvent.Subscribe(onConnected);
    Client::NetDisEvent.Subscribe(onDisConnected);
    mClient->Connect();
}

void NetworkManager::Unsubscribe() {
    const auto hold = Client::HoldEvents();  // Waits for a handler that is running.
    Client::NetConnEvent.Unsubscribe(onConnected);
    Client::NetDisEvent.Unsubscribe(onDisConnected);
}

void NetworkManager::CloseClient() {
    if (const auto client = std::exchange(mClient, nullptr)) client->Close(true);
}

void NetworkManager::SendData(int command, const std::optional<std::string>& body) {
    if (body) SendDataInternal(command, *body);
}

void NetworkManager::SendDataInternal(int command, std::string_view body) {
    if (mClient) mClient->SendMsg(requestId, command, requestOption, body);
}

void NetworkManager::OnConnected(bool ret) {
    if (!ret) return OnDisConnected();
    Log::Warning("Server Connected!!");
    Client::NetDataRecv.Subscribe({&OnReceived, &Link()});
    // Cleared before `curNetState` is set, so a drop and a reconnect between two ticks still get
    // reported. In the other order, a tick in between could store true here, have it wiped, and
    // report the same link twice.
    Link().lastNetState = false;
    Link().curNetState = true;
    Link().reConnectTime = 0;
    tryReconnectTimes = noReconnect;
}

void NetworkManager::OnDisConnected() {
    Link().curNetState = false;
    tryReconnectTimes = 0;
    Log::Warning("Server DisConnected!!");
}

void NetworkManager::OnReceived(const NetMsg& frame) {
    // Sized by the longest possible text, 11 characters for the command and 3 for the type, so the
    // unchecked `format_to` cannot run past the end.
    std::array<char, sizeof R"({"mCmd":-2147483648,"mType":255})"> head;
    const char* end = fmt::format_to(head.data(), FMT_COMPILE(R"({{"mCmd":{},"mType":{}}})"), frame.msgHead.mCmd,
                                     int{frame.msgHead.mType});
    Util::CallLuaMethod("OnReceived", std::string_view(head.data(), end), frame.msgBody);
}

void NetworkManager::OnUpdate(float deltaTime) {
    // Frames go first: a bad head closes the link in here, and the same tick can then report it.
    if (mClient) mClient->ParseMessage();
    ReportStateChange();
    RetryWhenDue(deltaTime);
}

void NetworkManager::ReportStateChange() {
    bool up = Link().curNetState;
    if (up == Link().lastNetState) return;

    if (up && callBack) {
        const auto client = mClient;
        // Emptied before the call, so that a callback which calls `Connect` does not lose the new
        // callback it passes.
        std::exchange(callBack, {})(true);
        if (!mClient) return;    // The callback closed the link, which Lua is not told.
        up = mClient == client;  // Or it began another, whose success the next tick must still see.
    }
    // Stored before Lua is called, since the script may call `Close`, whose reset must be the last
    // word.
    Link().lastNetState = up;
    Log::Info("状态变化{}", Text::FromBool(up));
    Util::CallLuaMethod("OnConnectStateChanged", up);
}

void NetworkManager::RetryWhenDue(float deltaTime) {
    if (Link().curNetState || tryReconnectTimes > lastArmedCount) return;
    const float waited = Link().reConnectTime += deltaTime;
    if (waited <= reconnectSeconds) return;

    Link().reConnectTime = 0;
    Util::CallLuaMethod("OnConnectStateChanged", false);
    // Runs a copy, because the callback may replace `callBack` through `Connect`. After a reported
    // failure it hears (false, 0), and `ReConnect` then raises the count to 1.
    if (const Script::Function callback = callBack) callback(false, tryReconnectTimes.load());

    // The socket counts as connected slightly before its event sets `curNetState`, so a link that
    // has just come up is spared here.
    if (mClient && mClient->IsConnected())
        Log::Info("当前在连接中不用重连");
    else if (tryReconnectTimes <= lastArmedCount)  // The script may just have called `Close`.
        ReConnect();
}

}  // namespace Velmor::Manager
