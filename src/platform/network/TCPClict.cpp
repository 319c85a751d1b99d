/*
 * Buffers both directions of one link between the scripts' side and a `UDSocket`. A request is
 * framed, appended to the send buffer and flushed if the socket is up. Received bytes are appended
 * as the socket raises them, and `ParseMessage` later cuts them into frames and gives the space
 * back with `MakeRoom`, which lets a held-back socket read on. One recursive lock spans all of
 * this, so handlers may call back into the client on the same thread.
 */
#include "platform/network/TCPClict.h"

#include <cstring>
#include <utility>

#include "engine/base/Gzip.h"
#include "engine/base/ScopeExit.h"
#include "platform/network/UDSocket.h"
#include "platform/utils/Common.h"

namespace SDK::Scripts::Network {

using namespace Engine;
namespace Common = Utils::Common;

namespace {

// 64 MiB: bounds the memory that a small compressed body can claim.
constexpr std::size_t largestInflatedBody = 64 << 20;
constexpr auto requestType = static_cast<std::uint8_t>(MsgType::MSG_TYPE_REQ);

static_assert(UDSocket::MAX_BUFF_SIZE <= MSGSIZE::MAX_RECV_BUF_SIZE, "what the socket hands out must fit the buffer");

}  // namespace

// The buffers start uninitialised, so only the bytes below `_bufRecv_len` and `_bufSend_len` may
// be read.
TCPClict::TCPClict(std::string ip, int port)
    : _bufferRecv(std::make_unique_for_overwrite<char[]>(MSGSIZE::MAX_RECV_BUF_SIZE)),
      _bufferSend(std::make_unique_for_overwrite<char[]>(MSGSIZE::MAX_SEND_BUF_SIZE)),
      _ip(std::move(ip)),
      _port(port) {}

TCPClict::~TCPClict() { Close(true); }

void TCPClict::ReLacation(std::string ip, int port) {
    const std::lock_guard lock(_locker);
    _ip = std::move(ip);
    _port = port;
}

bool TCPClict::IsConnected() const {
    const std::lock_guard lock(_locker);
    return _udsocket && _udsocket->IsConnected();
}

/// Every client hears every socket, and a closed socket's completions may still be under way.
template <class... Args>
TCPClict::Handler<Args...> TCPClict::OwnEventsTo(void (TCPClict::*handler)(Args...)) {
    // The weak pointer keeps a subscription from prolonging the client's life, and the comparison
    // drops late events of a replaced socket. `self` is declared after the lock, so if it is the
    // last owner, the destructor still runs under the lock.
    return [client = weak_from_this(), handler](const UDSocket& sender, Args... args) {
        const std::lock_guard lock(_locker);
        const auto self = client.lock();
        if (self && self->_udsocket.get() == &sender) (*self.*handler)(args...);
    };
}

void TCPClict::Connect() {
    const std::lock_guard lock(_locker);
    // Must precede the assignments below: `Unsubscribe` needs the old delegates to remove them.
    Close(true);
    Log::Info("接受消息++++");
    UDSocket::ConnectServer.Subscribe(onConnectSuccess = OwnEventsTo(&TCPClict::OnConnectSuccess));
    UDSocket::ConnectError.Subscribe(onConnectError = OwnEventsTo(&TCPClict::OnConnectError));
    UDSocket::DisConnectServer.Subscribe(onDisConnect = OwnEventsTo(&TCPClict::OnDisConnect));
    StartConn();
}

void TCPClict::StartConn() {
    // Stored before connecting, because a failure raised inside `Connect` is accepted only if its
    // sender is already `_udsocket`.
    const auto socket = _udsocket = std::make_shared<UDSocket>();
    if (!socket->Connect(_ip, _port) && _ip.empty()) OnConnectError();  // The socket reports its other failures.
}

void TCPClict::Unsubscribe() {
    UDSocket::ConnectServer.Unsubscribe(onConnectSuccess);
    UDSocket::ConnectError.Unsubscribe(onConnectError);
    UDSocket::DisConnectServer.Unsubscribe(onDisConnect);
    UDSocket::NetDataRecv.Unsubscribe(onRecvMessage);
}

void TCPClict::OnConnectSuccess() {
    Log::Info("连接成功");
    // The socket starts to read only after this event returns, so no bytes are missed.
    UDSocket::NetDataRecv.Subscribe(onRecvMessage = OwnEventsTo(&TCPClict::OnRecvMessage));
    NetConnEvent(true);
}

void TCPClict::OnConnectError() {
    UDSocket::NetDataRecv.Unsubscribe(onRecvMessage);
    NetConnEvent(false);
}

void TCPClict::OnDisConnect() { NetDisEvent(); }

void TCPClict::OnRecvMessage(std::string_view bytes) {
    _bufRecv_len +=
        static_cast<int>(bytes.copy(_bufferRecv.get() + _bufRecv_len, MSGSIZE::MAX_RECV_BUF_SIZE - _bufRecv_len));
    _isRecvMessage = true;
}

void TCPClict::Close(bool isUp) {
    const std::lock_guard lock(_locker);
    if (!_udsocket) return;
    Log::Info("接受消息----");
    // The order matters. Unsubscribing first keeps the socket's own closing from coming back as a
    // second `NetDisEvent`. The flush still needs `_udsocket`, and `Reset` must find it gone, or
    // it would make the closing socket read on. `NetDisEvent` comes last, when the client is
    // already empty and may be connected anew.
    Unsubscribe();
    if (isUp) SendMessage();
    const auto socket = std::exchange(_udsocket, nullptr);
    Reset();
    socket->Close();
    if (!isUp) NetDisEvent();
}

void TCPClict::Reset() {
    const std::lock_guard lock(_locker);
    // Needs the old length, so it comes before the zeroing; the lock keeps newly read bytes out
    // until both are done.
    if (_udsocket) _udsocket->MakeRoom(_bufRecv_len);
    _bufRecv_len = 0;
    _bufSend_len = 0;
}

int TCPClict::SendMsg(int requestId, int command, int option, std::string_view body, int linkCommand, int serverId,
                      int serverType) {
    if (body.size() > MSGSIZE::MAX_SEND_BUF_SIZE) return SendMessage();  // It could never be cached.

    NetMsg frame;
    frame.msgBody = body;
    MsgHead& head = frame.msgHead;
    head.mLen = static_cast<int>(body.size()) + NetMsg::MSG_HEADER_LEN;
    head.mType = requestType;
    head.mOption = static_cast<std::uint8_t>(option);
    head.mCmd = command;
    head.mSeq = requestId;
    if (serverType != anyServer) {
        ProxyMsg& proxy = frame.msgProxy.emplace();
        // Counts both heads: a body of 10 bytes gives 26 in the ordinary head and 42 here.
        proxy.mLen = head.mLen + NetMsg::PROXYMSG_HEAD_LEN;
        proxy.mType = requestType;
        proxy.mOption = head.mOption;
        proxy.type = static_cast<std::uint8_t>(serverType);
        proxy.serverid = serverId;
        proxy.mCmd = static_cast<std::uint8_t>(linkCommand);
        proxy.mSeq = requestId;
    }

    std::string bytes;
    if (!frame.ObjectToBytes(bytes)) {
        Log::Error("SendMsg faild!");
        return 0;
    }
    CacheSendBuffer(bytes);
    return SendMessage();
}

int TCPClict::CacheSendBuffer(std::string_view bytes) {
    const std::lock_guard lock(_locker);
    if (!_udsocket) return 0;
    // A frame is kept whole or not at all, since a partial one would shift the boundaries of those
    // behind it.
    if (std::ssize(bytes) > MSGSIZE::MAX_SEND_BUF_SIZE - _bufSend_len) return -1;
    const int count = static_cast<int>(bytes.copy(_bufferSend.get() + _bufSend_len, bytes.size()));
    _bufSend_len += count;
    return count;
}

int TCPClict::SendMessage() {
    const std::lock_guard lock(_locker);
    if (!IsConnected()) return -1;
    if (_bufSend_len == 0) return 1;
    const auto socket = _udsocket;
    if (socket->SendMsg(std::string(_bufferSend.get(), _bufSend_len)) || !socket->IsConnected()) _bufSend_len = 0;
    return 1;
}

bool TCPClict::ParseMessage() {
    const std::lock_guard lock(_locker);
    if (_bufRecv_len == 0 || parsing) return true;

    const auto self = shared_from_this();  // A handler may make the owner forget this client.
    // The lock is recursive and would let a handler in again, to be given frames that are not yet
    // removed from the buffer.
    parsing = true;
    const ScopeExit done([this] { parsing = false; });
    Common::SafeCall([this] { ParseFrames(); },
                     [this] {
                         Log::Info("测试断网位置1");
                         Close(false);
                     });
    return true;
}

void TCPClict::ParseFrames() {
    // Buffered bytes imply a socket, as `Close` empties the buffer. Holding it also keeps its
    // address from being reused, which the comparison below relies on.
    const auto socket = _udsocket;
    NetMsg frame;
    int consumed = 0;
    int result = NetMsg::soundSoFar;
    while (ReadFrame(frame, consumed, result)) {
        Common::SafeCall([&] { NetDataRecv(frame); });
        // The handler closed or replaced the link, so `consumed` no longer fits the buffer.
        if (_udsocket != socket) return;
    }

    // After a bad head the next boundary is unknown, so the link is dropped. `consumed` exceeds
    // the length when a handler has called `Reset`.
    if (result == NetMsg::badHead) {
        Log::Info("测试断网位置2");
        Close(false);
    } else if (consumed > _bufRecv_len) {
        Close(false);
    } else if (consumed > 0) {
        // With 100 bytes buffered and frames of 26 and 40 read, 34 move to the front and the
        // socket gets room for 66 more.
        _bufRecv_len -= consumed;
        std::memmove(_bufferRecv.get(), _bufferRecv.get() + consumed, _bufRecv_len);
        socket->MakeRoom(consumed);
    }
}

bool TCPClict::ParseRecvMessage() {
    const std::lock_guard lock(_locker);
    NetMsg frame;
    int offset = 0;
    int result = NetMsg::soundSoFar;
    if (std::exchange(_isRecvMessage, false) && ReadFrame(frame, offset, result))
        Common::SafeCall([&] { NetDataRecv(frame); });
    return true;
}

bool TCPClict::ReadFrame(NetMsg& frame, int& offset, int& result) const {
    const std::string_view buffered(_bufferRecv.get(), _bufRecv_len);
    if (!frame.BytesToObject(false, buffered, offset, _bufRecv_len - offset, result)) return false;
    // `mLen` keeps the compressed size, so it no longer matches the body.
    if (frame.msgHead.mOption & MsgHead::gzipOption) frame.msgBody = UnZip(frame.msgBody);
    return true;
}

std::string TCPClict::UnZip(std::string_view bytes) {
    Gzip::Inflated inflated = Gzip::Inflate(bytes, largestInflatedBody);
    if (!inflated.error.empty()) Log::Error("unzip error : " + inflated.error);
    return std::move(inflated.bytes);
}

}  // namespace SDK::Scripts::Network
