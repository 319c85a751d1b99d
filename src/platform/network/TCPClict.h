#pragma once

#include <memory>
#include <mutex>
#include <string>

#include "engine/base/SharedEvent.h"
#include "platform/network/NetMsg.h"

namespace SDK::Scripts::Network {

class UDSocket;

/// The client of the game-server link: frames requests, collects what arrives on the network thread, and splits it
/// into frames on the main thread. Held by `std::shared_ptr`.
class TCPClict : public std::enable_shared_from_this<TCPClict> {
public:
    /// As a server type or id: the frame is for no server in particular, and gets no proxy head.
    static constexpr int anyServer = -1;

    // Raised under the clients' lock, and never for a client that has been closed.
    static inline Engine::SharedEvent<bool> NetConnEvent;
    static inline Engine::SharedEvent<> NetDisEvent;
    static inline Engine::SharedEvent<const NetMsg&> NetDataRecv;

    /// While the answer is held, no other thread raises these events.
    static std::unique_lock<std::recursive_mutex> HoldEvents() { return std::unique_lock(_locker); }

    explicit TCPClict(std::string ip = "", int port = 0);
    ~TCPClict();

    void ReLacation(std::string ip, int port);
    bool IsConnected() const;

    /// `NetConnEvent` gives the outcome. Raises unless the address is empty or IPv4 in dotted form.
    void Connect();

    /// With `isUp`, pending requests still go out and nobody is told; without, they are lost and `NetDisEvent` is
    /// raised.
    void Close(bool isUp);

    /// Empties both buffers.
    void Reset();

    /// Frames a request and flushes. Answers as `SendMessage`, or 0 when the frame cannot be encoded.
    int SendMsg(int requestId, int command, int option, std::string_view body, int linkCommand = 0,
                int serverId = anyServer, int serverType = anyServer);

    /// Answers the count kept: 0 without a socket, and -1 when the send buffer has no room for all of it.
    int CacheSendBuffer(std::string_view bytes);

    /// Flushes the send buffer. Answers 1, or -1, keeping the bytes, while the link is not up.
    int SendMessage();

    /// Raises `NetDataRecv` for every whole frame that has arrived. A handler may send, or close the client.
    bool ParseMessage();

    /// Raises `NetDataRecv` for the first buffered frame, without taking it, if bytes have arrived since the last call.
    bool ParseRecvMessage();

    /// After an error line, what could be inflated.
    static std::string UnZip(std::string_view bytes);

    /// The bytes of a protocol-buffer message.
    template <class Message>
    static std::string Serialize(const Message& message) {
        std::string bytes;
        if (!message.SerializeToString(&bytes)) throw Engine::Error("cannot serialize {}", message.GetTypeName());
        return bytes;
    }

private:
    template <class... Args>
    using Handler = Engine::Delegate<void(const UDSocket&, Args...)>;

    template <class... Args>
    Handler<Args...> OwnEventsTo(void (TCPClict::*handler)(Args...));

    void StartConn();
    void Unsubscribe();
    void OnConnectSuccess();
    void OnConnectError();
    void OnDisConnect();
    void OnRecvMessage(std::string_view bytes);
    void ParseFrames();
    bool ReadFrame(NetMsg& frame, int& offset, int& result) const;

    /// One for all clients. Guards what follows, and is taken before the socket's.
    static inline std::recursive_mutex _locker;

    std::unique_ptr<char[]> _bufferRecv;
    std::unique_ptr<char[]> _bufferSend;
    int _bufRecv_len = 0;
    int _bufSend_len = 0;
    std::string _ip;
    int _port;
    bool _isRecvMessage = false;
    bool parsing = false;
    std::shared_ptr<UDSocket> _udsocket;

    Handler<> onConnectSuccess, onConnectError, onDisConnect;
    Handler<std::string_view> onRecvMessage;
};

}  // namespace SDK::Scripts::Network
