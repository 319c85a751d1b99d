#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>

#include "engine/base/Error.h"

namespace Engine {

/// The system refused a socket.
class SocketError : public Error {
public:
    using Error::Error;
};

/// One asynchronous IPv4 TCP link without send delay. After `Connect`, any thread may call it. Every operation
/// completes exactly once, on the network thread and never inside the call that starts it.
class TcpSocket {
public:
    /// `error` is empty on success.
    using Completion = std::function<void(const std::string& error, std::size_t count)>;

    TcpSocket();
    TcpSocket(const TcpSocket&) = delete;
    TcpSocket& operator=(const TcpSocket&) = delete;
    ~TcpSocket();

    /// Once. Raises `Error` unless `address` is in dotted form and `port` is one, and `SocketError` without a socket.
    void Connect(const std::string& address, int port, Completion completion);

    /// One at a time; `buffer` must last until the completion. A count of 0 without an error: the peer has closed.
    void Receive(std::span<char> buffer, Completion completion);

    /// Sends go out whole and in the order of the calls.
    void Send(std::string bytes, Completion completion);

    /// Ends a pending connect or receive with an error. What was sent before still goes out, in the background and
    /// for a few seconds at most. Destroying the socket does the same.
    void Close();

private:
    class Link;

    std::shared_ptr<Link> link;
};

}  // namespace Engine
