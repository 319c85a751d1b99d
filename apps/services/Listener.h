#pragma once

#include <functional>
#include <memory>
#include <thread>

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace Services {

class Authority;

/// One free loopback port that speaks HTTP. Each link has its own thread and carries one request, so a held reply
/// delays no other, and no idle link delays the end.
class Listener {
public:
    /// Answering false closes the link without a reply.
    using Handler = std::function<bool(const httplib::Request&, httplib::Response&)>;

    /// With an authority it speaks HTTPS.
    Listener(Authority* authority, Handler handler);
    ~Listener();

    int Port() const { return port; }

private:
    std::unique_ptr<httplib::Server> server;
    int listeningSocket = -1;
    int port = 0;
    std::thread thread;
};

}  // namespace Services
