#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string>

#include "engine/base/SharedEvent.h"

namespace Engine {
class TcpSocket;
}

namespace SDK::Scripts::Network {

/// One TCP link to the game server, from its connect to its close; it is never reused. Held by `std::shared_ptr`.
/// Its completions run on the network thread and raise the process-wide events there, never under its lock.
class UDSocket : public std::enable_shared_from_this<UDSocket> {
public:
    static constexpr int MAX_BUFF_SIZE = 1048576;

    struct SvrAddr {
        std::string ip;
        int port = 0;
    };

    // Each names its sender.
    static inline Engine::SharedEvent<const UDSocket&> ConnectServer, ConnectError, DisConnectServer;
    static inline Engine::SharedEvent<const UDSocket&, std::string_view> NetDataRecv;
    static inline Engine::SharedEvent<const UDSocket&, int> NetDataSend;

    /// False for an empty address, which raises no event.
    bool Connect(const std::string& ip, int port);

    /// Starts the connect. Raises unless the address is IPv4 in dotted form; false, after `ConnectError`, when the
    /// system has no socket to give.
    bool Connect(const SvrAddr& addr);

    /// Queues the bytes behind those of earlier calls. Without a link it closes and answers false.
    bool SendMsg(std::string bytes);

    /// Receiving is held back while `MAX_BUFF_SIZE` bytes have been handed out and not given back with this.
    void MakeRoom(int count);

    /// What `SendMsg` has accepted still goes out.
    void Close();

    bool IsConnected() const { return _isConnect; }

    /// From any thread: reports the text, as an analytics event and an error line, on the main thread.
    static void SendNetErrorMsg(std::string text);

private:
    /// What the completions of one connect share.
    struct StateObject;

    void OnConnectEnd(const std::shared_ptr<StateObject>& state, const std::string& error);
    void FailConnect();
    void Receive(const std::shared_ptr<StateObject>& state);
    void OnReceiveEnd(const std::shared_ptr<StateObject>& state, const std::string& error, std::size_t count);
    void OnSendEnd(const std::string& error, std::size_t count);

    static inline std::mutex locker;  ///< Guards every change of what follows.

    std::shared_ptr<Engine::TcpSocket> _socket;
    std::atomic<bool> _isConnect = false;
    bool canEndConnect = false;
    int room = MAX_BUFF_SIZE;
    std::shared_ptr<StateObject> heldBack;  ///< Set while receiving waits for room.
};

}  // namespace SDK::Scripts::Network
