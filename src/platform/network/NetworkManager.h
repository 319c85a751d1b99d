#pragma once

#include <atomic>
#include <memory>
#include <optional>
#include <string>

#include "core/framework/BaseManager.h"
#include "platform/network/TCPClict.h"
#include "script/Value.h"

namespace Velmor::Manager {

/// The scripts' link to the game server. Its tick hands received frames and changes of state to Lua, and reconnects
/// every five seconds while the link is down. The address and the link's state are shared by all instances.
/// Main thread only, but for the two handlers.
class NetworkManager : public BaseManager {
public:
    using Client = SDK::Scripts::Network::TCPClict;

    NetworkManager();
    ~NetworkManager() override;

    std::string GetAddr() const;

    /// For the next connect; an open link is left alone.
    void SetAddrAndPort(std::string addr, int port);

    /// Opens a new link. Until it is up, the callback hears (false, count) before each further attempt; then (true),
    /// once. Raises when the address is not IPv4 in dotted form.
    void Connect(Script::Function callback = {});

    /// While the link is not up, the request waits for the next one that is sent when it is.
    void SendData(int command, const std::optional<std::string>& body);

    /// Sends a protocol-buffer message, unless the link is down.
    template <class Message>
        requires requires(Message message) { message.SerializeAsString(); }
    void SendData(int command, const Message& message) {
        if (!GetCurNetState()) return Engine::Log::Warning("socket没连上,不发送数据");
        SendDataInternal(command, Serialize(message));
    }

    /// Closes the link without telling Lua, and stops reconnecting.
    void Close();

    bool GetCurNetState() const;
    int GetServerType() const;
    const std::shared_ptr<Client>& GetClient() const { return mClient; }

    void OnUpdate(float deltaTime) override;
    void OnDispose() override;

    // On any thread. They only set what the tick reads.
    void OnConnected(bool ret);
    void OnDisConnected();

    template <class Message>
    static std::string Serialize(const Message& message) {
        return Client::Serialize(message);
    }

    template <class Message>
    static Message DeSerialize(const std::string& bytes) {
        Message message;
        if (!message.ParseFromString(bytes)) throw Engine::Error("the bytes are no {}", message.GetTypeName());
        return message;
    }

private:
    static constexpr int noReconnect = 999;

    static void OnReceived(const SDK::Scripts::Network::NetMsg& frame);

    void SendDataInternal(int command, std::string_view body);
    void ReportStateChange();
    void RetryWhenDue(float deltaTime);
    void ReConnect();
    void OpenClient();
    void CloseClient();
    void Unsubscribe();

    /// Attempts in a row that have ended without any report.
    std::atomic<int> tryReconnectTimes = noReconnect;
    std::shared_ptr<Client> mClient;
    Script::Function callBack;

    const Engine::Delegate<void(bool)> onConnected = [this](bool ret) { OnConnected(ret); };
    const Engine::Action onDisConnected = [this] { OnDisConnected(); };
};

}  // namespace Velmor::Manager
