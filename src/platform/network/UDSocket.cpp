/*
 * Runs one TCP connection through asynchronous completions that each hold the socket alive. A
 * successful connect raises `ConnectServer` and starts the first read; each read raises
 * `NetDataRecv` and then asks for the next, so one is pending at a time. `room` limits a read to
 * what the receiver can still store, and at 0 reading pauses until `MakeRoom`. Events are raised
 * with `locker` released, because handlers take the client's lock, which must come first.
 */
#include "platform/network/UDSocket.h"

#include <utility>

#include "engine/base/Text.h"
#include "engine/net/TcpSocket.h"
#include "luabridge/facades/CSUtilManager.h"
#include "platform/network/LinkEvent.h"
#include "platform/utils/Common.h"

namespace SDK::Scripts::Network {

using namespace Engine;
namespace Common = Utils::Common;

struct UDSocket::StateObject {
    SvrAddr addr;
    std::shared_ptr<TcpSocket> socket;
    std::unique_ptr<char[]> buffer = std::make_unique_for_overwrite<char[]>(MAX_BUFF_SIZE);
};

bool UDSocket::Connect(const std::string& ip, int port) {
    if (!ip.empty()) return Connect({ip, port});
    Log::Warning("warning : ip is null");
    return false;
}

bool UDSocket::Connect(const SvrAddr& addr) {
    const auto state = std::make_shared<StateObject>();
    state->addr = addr;
    state->socket = std::make_shared<TcpSocket>();
    try {
        const std::lock_guard lock(locker);
        _socket = state->socket;
        // Set under the lock before the connect starts, so that a completion on another thread
        // finds it.
        canEndConnect = true;
        _socket->Connect(addr.ip, addr.port, [self = shared_from_this(), state](const std::string& error, std::size_t) {
            self->OnConnectEnd(state, error);
        });
        return true;
    } catch (const SocketError& error) {
        // Leaving the try block has released the lock, which `FailConnect` takes again.
        SendNetErrorMsg(std::string("connet error : ") + error.what());
        FailConnect();
        return false;
    }
}

void UDSocket::OnConnectEnd(const std::shared_ptr<StateObject>& state, const std::string& error) {
    std::unique_lock lock(locker);
    // `Close` clears the flag, so a connect that ends afterwards counts as neither success nor
    // failure and raises no event.
    const bool wanted = std::exchange(canEndConnect, false);
    const bool connected = wanted && error.empty();
    _isConnect = connected;
    lock.unlock();

    if (wanted && !connected) {
        SendNetErrorMsg("connect call back is error : " + error);
        FailConnect();
    }
    Log::Info("conn server {}:{} {}", state->addr.ip, state->addr.port, Text::FromBool(connected));
    if (!connected) return;

    if (ConnectServer.Count() == 0) Log::Info("ConnectedServer is null !");
    // Handlers subscribe to the data here, hence before the first read; `Receive` checks again
    // whether one of them closed the socket.
    ConnectServer(*this);
    Receive(state);
}

void UDSocket::FailConnect() {
    std::unique_lock lock(locker);
    _socket.reset();
    lock.unlock();
    Common::SafeCall([this] { ConnectError(*this); });
}

void UDSocket::Receive(const std::shared_ptr<StateObject>& state) {
    const std::lock_guard lock(locker);
    if (!_isConnect) return;
    // Parks the read instead of asking for 0 bytes, as a count of 0 is taken for the end of the
    // stream.
    if (room == 0) {
        heldBack = state;
        return;
    }
    state->socket->Receive({state->buffer.get(), static_cast<std::size_t>(room)},
                           [self = shared_from_this(), state](const std::string& error, std::size_t count) {
                               self->OnReceiveEnd(state, error, count);
                           });
}

void UDSocket::OnReceiveEnd(const std::shared_ptr<StateObject>& state, const std::string& error, std::size_t count) {
    if (!_isConnect) return;
    if (!error.empty()) {
        SendNetErrorMsg("recv msg error : " + error);
        return Close();
    }
    if (count == 0) {
        Log::Info("接收数据正常退出");
        return Close();
    }

    std::unique_lock lock(locker);
    // Must come before the event. If the receiver returned 100 bytes first, the cap in `MakeRoom`
    // would swallow them, and the subtraction would then shrink the room for good.
    room -= static_cast<int>(count);
    lock.unlock();
    NetDataRecv(*this, {state->buffer.get(), count});
    Receive(state);
}

void UDSocket::MakeRoom(int count) {
    std::unique_lock lock(locker);
    room = std::min(room + count, MAX_BUFF_SIZE);
    // Taken out under the lock, so that of two callers only one resumes the read.
    const auto waiting = std::exchange(heldBack, nullptr);
    lock.unlock();
    if (waiting) Receive(waiting);
}

bool UDSocket::SendMsg(std::string bytes) {
    if (bytes.empty()) return false;
    // `_isConnect` read under the lock guarantees a `_socket`. The lock ends with this statement,
    // before `Close` below takes it.
    if (const std::lock_guard lock(locker); _isConnect) {
        _socket->Send(std::move(bytes), std::bind_front(&UDSocket::OnSendEnd, shared_from_this()));
        return true;
    }
    SendNetErrorMsg("not connecting srv!");
    Close();
    return false;
}

void UDSocket::OnSendEnd(const std::string& error, std::size_t count) {
    if (!error.empty()) {
        Log::Warning("send msg call back error : " + error);
        Close();
    } else if (count == 0) {
        SendNetErrorMsg("Error ：send data <= zero");
        Close();
    } else {
        NetDataSend(*this, static_cast<int>(count));
    }
}

void UDSocket::Close() {
    std::unique_lock lock(locker);
    // Taking the socket out makes a repeated or concurrent `Close` stop at the null check, so
    // `DisConnectServer` is raised once, and only for a link that was up.
    const auto socket = std::exchange(_socket, nullptr);
    const bool wasConnected = _isConnect.exchange(false);
    canEndConnect = false;
    heldBack.reset();
    lock.unlock();

    if (!socket) return Log::Warning("close socket fail,socket is null");
    Log::Info("关闭socket");
    socket->Close();
    if (wasConnected)
        Common::SafeCall([this] { DisConnectServer(*this); });
    else
        Log::Info("已经在断开状态");
}

void UDSocket::SendNetErrorMsg(std::string text) {
    // Passed on as a task because errors also arise in completions, while `SendLinkEvent` is for
    // the main thread only.
    CSUtilManager::AddCoroutineTask([text = std::move(text)] {
        SendLinkEvent(text);
        Log::Error(text);
    });
}

}  // namespace SDK::Scripts::Network
