#pragma once

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "services/Http.h"
#include "services/Journal.h"

namespace httplib {
struct Request;
struct Response;
}  // namespace httplib

namespace Services {

class Authority;
class Listener;

/// Routes and a tree of files, over HTTPS and plain HTTP on free loopback ports. Every host name gets the same site.
/// Safe on any thread.
class WebServer {
public:
    /// Runs on the thread of its request, so several may run at once. One that raises answers 500.
    using Handler = std::function<Reply(const Request&)>;

    /// A path without a route is a file below `root`, of which a "Range" may ask for a part.
    explicit WebServer(std::string root);
    ~WebServer();

    /// Answers GET and POST for exactly this path, in place of any earlier handler.
    void Route(const std::string& path, Handler handler);

    /// The same for every path that contains `part`, unless it has a route of its own.
    void RouteContaining(const std::string& part, Handler handler);

    const std::string& Root() const { return root; }
    std::string RootCertificate() const;

    /// "localhost:PORT" of HTTPS. It is valid with any labels before it.
    std::string Domain() const;
    /// "localhost:PORT" of plain HTTP.
    std::string PlainDomain() const;
    std::string Url(std::string_view path) const;

    /// The requests so far whose path contains `path`, spoiled ones too.
    std::vector<Request> Requests(std::string_view path = "") const;
    void ForgetRequests() { journal.Clear(); }

    /// Of several faults that choose a request, the first added applies. A stepped frame waits for a held request as
    /// for any other; once `Requests` shows it, `IoInFlight::SetPatience(0)` lets game time run.
    void AddFault(Fault fault);

    /// Also lets held and stalled replies go on.
    void ClearFaults();

private:
    struct Content;

    struct PlannedFault {
        Fault fault;
        int seen = 0;
    };

    /// The fault chosen for a request, and the value of `clearings` at that moment.
    struct Verdict {
        Fault fault;
        int clearings = 0;
    };

    bool Serve(const httplib::Request& received, httplib::Response& response);
    Verdict Admit(const Request& request);
    Handler HandlerFor(const std::string& path) const;
    Content Answer(const Request& request, const Fault& fault) const;
    Content FileContent(const Request& request, bool honourRange) const;
    void Send(Content content, const Verdict& verdict, httplib::Response& response);
    void AwaitClearing(const Verdict& verdict);

    const std::string root;
    Journal<Request> journal;

    mutable std::mutex mutex;
    std::condition_variable cleared;
    std::map<std::string, Handler> routes;
    std::map<std::string, Handler> partialRoutes;
    std::vector<PlannedFault> faults;
    int clearings = 0;

    std::unique_ptr<Authority> authority;
    std::unique_ptr<Listener> secure;
    std::unique_ptr<Listener> plain;
};

}  // namespace Services
