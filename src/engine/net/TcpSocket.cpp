#include "engine/net/TcpSocket.h"

#include <array>
#include <deque>
#include <optional>
#include <thread>
#include <tuple>

#include <asio/bind_cancellation_slot.hpp>
#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/steady_timer.hpp>
#include <asio/write.hpp>

#include "engine/base/Clock.h"
#include "engine/base/Lasting.h"
#include "engine/base/Log.h"
#include "engine/base/Loop.h"

namespace Engine {
namespace {

using namespace std::chrono_literals;
using asio::ip::tcp;

// These bound how long the system takes, not the game, so they are wall time.
constexpr auto lingerTime = 3s;
constexpr auto replyTime = 500ms;
constexpr auto quietTime = 2ms;

constexpr int highestPort = 65535;

/// Runs the completions of every socket.
struct NetworkThread {
    NetworkThread() {
        Loop::AtShutdown([this] {
            asio::post(context, [this] { running.reset(); });
            thread.join();
        });
    }

    asio::io_context context;

    /// The thread ends with the last copy of this, so a socket that holds one can finish sending at shutdown.
    std::shared_ptr<asio::io_context> running{&context, [](asio::io_context* ended) { ended->stop(); }};

    std::thread thread{[this] {
        const auto work = asio::make_work_guard(context);
        context.run();
    }};
};

void Complete(const TcpSocket::Completion& completion, std::error_code code, std::size_t count = 0) {
    Guarded([&] { completion(code ? code.message() : "", count); });
}

}  // namespace

/// The socket itself, which outlives its handle while it has work. After `Open` it belongs to the network thread.
class TcpSocket::Link : public std::enable_shared_from_this<Link> {
public:
    /// Runs `work` on the network thread; a stepped frame waits for that.
    void Post(auto work) {
        asio::post(context, [self = shared_from_this(), work = std::move(work), inFlight = IoInFlight()]() mutable {
            work(*self);
        });
    }

    void Open() {
        std::error_code code;
        if (socket.open(tcp::v4(), code) || socket.set_option(tcp::no_delay(true), code))
            throw SocketError(code.message());
    }

    void Connect(const tcp::endpoint& peer, Completion completion) {
        socket.async_connect(peer, [self = shared_from_this(), completion = std::move(completion),
                                    inFlight = IoInFlight()](std::error_code code) {
            self->connected = !code;
            Complete(completion, code);
        });
    }

    void Receive(std::span<char> buffer, Completion completion) {
        if (closing) return Complete(completion, asio::error::operation_aborted);
        auto done = [self = shared_from_this(), completion = std::move(completion)](std::error_code code,
                                                                                    std::size_t count) {
            Complete(completion, code == asio::error::eof ? std::error_code() : code, count);
            if (!self->closing) self->ExpectTraffic(quietTime);
        };
        socket.async_read_some(asio::buffer(buffer.data(), buffer.size()),
                               asio::bind_cancellation_slot(stopReceiving.slot(), std::move(done)));
    }

    void Send(std::string bytes, Completion completion) {
        if (closing) return Complete(completion, asio::error::not_connected);
        outgoing.push_back({std::move(bytes), std::move(completion)});
        if (outgoing.size() == 1) WriteNext();
        ExpectTraffic(replyTime);
    }

    void Close() {
        if (std::exchange(closing, true)) return;
        expecting.reset();
        if (!connected) return Release();

        stopReceiving.emit(asio::cancellation_type::total);
        timer.expires_after(lingerTime);
        timer.async_wait([self = shared_from_this()](std::error_code) { self->Release(); });
        Drain();
        if (outgoing.empty())
            EndSending();
        else
            flushing = Lasting<NetworkThread>().running;
    }

private:
    struct Outgoing {
        std::string bytes;
        Completion completion;
    };

    /// After a failed write the stream has lost bytes, and the system may never say that the socket is writable
    /// again, so every later send fails at once with the same error.
    void WriteNext() {
        for (; broken && !outgoing.empty(); outgoing.pop_front()) Complete(outgoing.front().completion, broken);
        if (outgoing.empty()) {
            if (closing) EndSending();
            return;
        }
        asio::async_write(
            socket, asio::buffer(outgoing.front().bytes),
            [self = shared_from_this()](std::error_code code, std::size_t count) { self->OnWritten(code, count); });
    }

    void OnWritten(std::error_code code, std::size_t count) {
        if (code) broken = code;
        Complete(outgoing.front().completion, code, count);
        outgoing.pop_front();
        WriteNext();
    }

    void EndSending() {
        std::error_code ignored;
        std::ignore = socket.shutdown(tcp::socket::shutdown_send, ignored);
        flushing.reset();
        if (drained) Release();
    }

    /// Closing with unread bytes resets the link, and the peer could lose what it has not read yet.
    void Drain() {
        socket.async_read_some(asio::buffer(discarded), [self = shared_from_this()](std::error_code code, std::size_t) {
            if (!code) return self->Drain();
            self->drained = true;
            if (self->outgoing.empty()) self->Release();
        });
    }

    void Release() {
        std::error_code ignored;
        std::ignore = socket.close(ignored);
        timer.cancel();
    }

    /// Nothing says whether the peer will speak, so stepped frames give it a moment whenever it is likely to.
    void ExpectTraffic(std::chrono::milliseconds time) {
        if (!Clock::IsStepped()) return;
        if (!expecting) expecting.emplace();
        timer.expires_after(time);
        timer.async_wait([self = shared_from_this()](std::error_code cancelled) {
            if (!cancelled && self->timer.expiry() <= asio::steady_timer::clock_type::now()) self->expecting.reset();
        });
    }

    asio::io_context& context = Lasting<NetworkThread>().context;
    asio::cancellation_signal stopReceiving;
    tcp::socket socket{context};
    asio::steady_timer timer{context};
    std::deque<Outgoing> outgoing;
    std::array<char, 16384> discarded;
    std::optional<IoInFlight> expecting;
    std::shared_ptr<asio::io_context> flushing;
    std::error_code broken;
    bool connected = false;
    bool closing = false;
    bool drained = false;
};

TcpSocket::TcpSocket() : link(std::make_shared<Link>()) {}
TcpSocket::~TcpSocket() { Close(); }

void TcpSocket::Connect(const std::string& address, int port, Completion completion) {
    std::error_code code;
    const auto host = asio::ip::make_address_v4(address, code);
    if (code || address.find('\0') != address.npos) throw Error("\"{}\" is not an IPv4 address", address);
    if (port < 0 || port > highestPort) throw Error("the port {} is out of range", port);

    link->Open();
    link->Post([peer = tcp::endpoint(host, static_cast<std::uint16_t>(port)),
                completion = std::move(completion)](Link& open) mutable { open.Connect(peer, std::move(completion)); });
}

void TcpSocket::Receive(std::span<char> buffer, Completion completion) {
    link->Post([buffer, completion = std::move(completion)](Link& open) mutable {
        open.Receive(buffer, std::move(completion));
    });
}

void TcpSocket::Send(std::string bytes, Completion completion) {
    link->Post([bytes = std::move(bytes), completion = std::move(completion)](Link& open) mutable {
        open.Send(std::move(bytes), std::move(completion));
    });
}

void TcpSocket::Close() {
    link->Post([](Link& open) { open.Close(); });
}

}  // namespace Engine
