#include "services/GameServer.h"

#include <array>
#include <deque>
#include <future>
#include <map>
#include <set>
#include <thread>
#include <tuple>

#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/read.hpp>
#include <asio/write.hpp>

#include "engine/base/Gzip.h"
#include "engine/base/Log.h"
#include "services/Journal.h"

namespace Services {
namespace {

using asio::ip::tcp;

constexpr std::size_t headSize = 16;
constexpr std::size_t largestFrame = 1 << 20;

using Head = std::array<std::uint8_t, headSize>;

std::uint32_t WordAt(const Head& head, std::size_t offset) {
    std::uint32_t word = 0;
    for (std::size_t i = 0; i < 4; ++i) word = word << 8 | head[offset + i];
    return word;
}

}  // namespace

std::string Frame::Encode() const {
    const std::uint32_t words[] = {static_cast<std::uint32_t>(headSize + body.size()),
                                   std::uint32_t{type} << 24 | std::uint32_t{option} << 16,
                                   static_cast<std::uint32_t>(command), static_cast<std::uint32_t>(sequence)};
    std::string bytes;
    for (const std::uint32_t word : words)
        for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>(word >> shift);
    return bytes + body;
}

/// What belongs to the server's thread.
struct GameServer::Core {
    /// Runs `work` on that thread and waits for its result.
    auto Call(auto work) {
        std::packaged_task task(work);
        auto result = task.get_future();
        asio::post(context, [task = std::move(task)]() mutable { task(); });
        return result.get();
    }

    void Bind();
    void Accept();
    std::optional<Frame> Answer(const Frame& request);

    asio::io_context context;
    tcp::endpoint endpoint{asio::ip::make_address_v4(address), 0};
    tcp::acceptor acceptor{context};
    std::set<std::shared_ptr<Session>> sessions;
    std::map<std::int32_t, Handler> handlers;
    Journal<Frame> journal;
    int accepted = 0;
    std::thread thread;
};

/// One client's link.
class GameServer::Session : public std::enable_shared_from_this<Session> {
public:
    Session(Core& core, tcp::socket socket) : core(core), socket(std::move(socket)) {}

    void ReadHead() { asio::async_read(socket, asio::buffer(head), Then(&Session::ReadBody)); }

    void Write(std::string bytes) {
        outgoing.push_back(std::move(bytes));
        if (outgoing.size() == 1) WriteNext();
    }

    void Close() {
        std::error_code ignored;
        std::ignore = socket.close(ignored);
        core.sessions.erase(shared_from_this());
    }

private:
    /// A completion that goes on with `next`, or closes the link after an error.
    std::function<void(std::error_code, std::size_t)> Then(void (Session::*next)()) {
        return [self = shared_from_this(), next](std::error_code failed, std::size_t) {
            std::invoke(failed ? &Session::Close : next, self);
        };
    }

    void ReadBody() {
        const std::size_t length = WordAt(head, 0);
        if (length < headSize || length > largestFrame) return Close();
        request = {static_cast<std::int32_t>(WordAt(head, 8)), std::string(length - headSize, '\0'), head[4], head[5],
                   static_cast<std::int32_t>(WordAt(head, 12))};
        asio::async_read(socket, asio::buffer(request.body), Then(&Session::Respond));
    }

    void Respond() {
        Engine::Guarded([&] {
            if (const auto reply = core.Answer(request)) Write(reply->Encode());
        });
        ReadHead();
    }

    void WriteNext() { asio::async_write(socket, asio::buffer(outgoing.front()), Then(&Session::OnWritten)); }

    void OnWritten() {
        outgoing.pop_front();
        if (!outgoing.empty()) WriteNext();
    }

    Core& core;
    tcp::socket socket;
    Head head{};
    Frame request;
    std::deque<std::string> outgoing;
};

void GameServer::Core::Bind() {
    acceptor = tcp::acceptor(context, tcp::v4());
    acceptor.set_option(tcp::acceptor::reuse_address(true));
    acceptor.bind(endpoint);
}

void GameServer::Core::Accept() {
    acceptor.async_accept([this](std::error_code failed, tcp::socket socket) {
        if (failed) return;
        std::ignore = socket.set_option(tcp::no_delay(true), failed);
        ++accepted;
        const auto session = std::make_shared<Session>(*this, std::move(socket));
        sessions.insert(session);
        session->ReadHead();
        Accept();
    });
}

std::optional<Frame> GameServer::Core::Answer(const Frame& request) {
    journal.Add(request);
    const auto handler = handlers.find(request.command);
    const std::optional<std::string> body = handler == handlers.end() ? request.body : handler->second(request);
    if (!body) return std::nullopt;

    const bool large = body->size() >= largeBody;
    return Frame{.command = request.command,
                 .body = large ? Engine::Gzip::Deflate(*body) : *body,
                 .option = large ? Frame::gzipOption : std::uint8_t{0},
                 .sequence = request.sequence};
}

GameServer::GameServer() : core(std::make_unique<Core>()) {
    core->Bind();
    core->acceptor.listen();
    core->endpoint = core->acceptor.local_endpoint();
    core->Accept();
    core->thread = std::thread([&context = core->context] {
        const auto work = asio::make_work_guard(context);
        context.run();
    });
}

GameServer::~GameServer() {
    core->context.stop();
    core->thread.join();
}

int GameServer::Port() const { return core->endpoint.port(); }
std::vector<Frame> GameServer::Requests() const { return core->journal.Read(); }

void GameServer::Handle(std::int32_t command, Handler handler) {
    core->Call([&] { core->handlers[command] = std::move(handler); });
}

int GameServer::OpenLinks() const {
    return core->Call([&] { return static_cast<int>(core->sessions.size()); });
}

int GameServer::AcceptedLinks() const {
    return core->Call([&] { return core->accepted; });
}

void GameServer::Push(const std::string& bytes) {
    core->Call([&] {
        for (const auto& session : core->sessions) session->Write(bytes);
    });
}

void GameServer::DropLinks() {
    core->Call([&] {
        for (const auto& session : std::exchange(core->sessions, {})) session->Close();
    });
}

void GameServer::SetListening(bool listening) {
    core->Call([&] {
        core->Bind();
        if (!listening) return;
        core->acceptor.listen();
        core->Accept();
    });
}

}  // namespace Services
