#include "services/Listener.h"

#include <future>
#include <list>

#include <httplib.h>

#include "engine/base/Error.h"
#include "services/Authority.h"

namespace Services {
namespace {

constexpr time_t patienceSeconds = 30;

class ThreadForEachLink : public httplib::TaskQueue {
    void enqueue(std::function<void()> serve) override {
        links.remove_if([](auto& link) { return link.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
        links.push_back(std::async(std::launch::async, std::move(serve)));
    }

    void shutdown() override { links.clear(); }

    std::list<std::future<void>> links;
};

/// A plain server that, like the secure one, lets a handler find the socket of its request.
class PlainServer : public httplib::Server {
public:
    static inline thread_local int currentSocket = -1;

private:
    bool process_and_close_socket(socket_t socket) override {
        currentSocket = socket;
        const bool served = httplib::detail::process_client_socket(
            socket, read_timeout_sec_, 0, write_timeout_sec_, 0, [this](httplib::Stream& stream) {
                bool closed = false;
                return process_request(stream, true, closed, nullptr);
            });
        ::close(socket);
        return served;
    }
};

std::unique_ptr<httplib::Server> MakeServer(Authority* authority) {
    if (!authority) return std::make_unique<PlainServer>();
    return std::make_unique<httplib::SSLServer>([&](SSL_CTX& context) {
        authority->Certify(context);
        return true;
    });
}

}  // namespace

Listener::Listener(Authority* authority, Handler handler) : server(MakeServer(authority)) {
    const auto serve = [handler = std::move(handler)](const httplib::Request& request, httplib::Response& response) {
        // The library would cut every reply to the range, error pages too; ranges are the handler's business.
        const_cast<httplib::Request&>(request).ranges.clear();
        if (!handler(request, response))
            ::shutdown(request.ssl ? SSL_get_fd(request.ssl) : PlainServer::currentSocket, SHUT_RDWR);
    };
    server->Get(".*", serve).Post(".*", serve);
    server->new_task_queue = [] { return new ThreadForEachLink; };
    server->set_keep_alive_max_count(1).set_tcp_nodelay(true).set_write_timeout(patienceSeconds);
    server->set_socket_options([this](socket_t socket) { listeningSocket = socket; });

    port = server->bind_to_any_port("127.0.0.1");
    if (port <= 0) throw Engine::Error("cannot listen on a loopback port");
    ::listen(listeningSocket, SOMAXCONN);  // The library's backlog of 5 makes a burst of links wait a second.

    thread = std::thread([this] { server->listen_after_bind(); });
    while (!server->is_running()) std::this_thread::yield();  // Until then it would miss a stop.
}

Listener::~Listener() {
    server->stop();
    thread.join();
}

}  // namespace Services
