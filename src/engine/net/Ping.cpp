#include "engine/net/Ping.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <list>
#include <utility>

#include <oping.h>

#include "engine/base/Lasting.h"
#include "engine/base/Loop.h"

namespace Engine {
namespace {

/// A wait for an answer cannot be interrupted, so this is how long a silent host can hold up the exit.
constexpr double longestWait = 5;

/// One thread for each ping, so that a slow look-up or a silent host does not hold up the pool.
struct Pingers {
    Pingers() {
        Loop::AtShutdown([this] {
            stopping = true;
            threads.clear();
        });
    }

    void Start(std::function<void()> work) {
        threads.remove_if([](const std::future<void>& thread) {
            return thread.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        });
        threads.push_back(std::async(std::launch::async, [work = std::move(work)]() mutable {
            std::exchange(work, nullptr)();  // The future would keep what the work holds.
        }));
    }

    std::atomic<bool> stopping = false;
    std::list<std::future<void>> threads;  ///< Dropping one joins it.
};

int Echo(const std::string& host, double timeoutSeconds) {
    const std::unique_ptr<pingobj_t, void (*)(pingobj_t*)> echo(ping_construct(), ping_destroy);
    if (!echo || ping_host_add(echo.get(), host.c_str()) != 0) return Ping::unanswered;

    int answers = 0;
    while (answers == 0 && timeoutSeconds > 0 && !Lasting<Pingers>().stopping) {
        double wait = std::min(timeoutSeconds, longestWait);
        timeoutSeconds -= wait;
        answers = ping_setopt(echo.get(), PING_OPT_TIMEOUT, &wait) == 0 ? ping_send(echo.get()) : -1;
    }
    if (answers <= 0) return Ping::unanswered;

    double milliseconds = -1;
    std::size_t size = sizeof milliseconds;
    ping_iterator_get_info(ping_iterator_get(echo.get()), PING_INFO_LATENCY, &milliseconds, &size);
    return milliseconds < 0 ? Ping::unanswered : static_cast<int>(milliseconds);
}

}  // namespace

std::shared_ptr<Ping> Ping::Send(std::string host, double timeoutSeconds) {
    auto ping = std::make_shared<Ping>();
    Lasting<Pingers>().Start(
        [waiting = std::weak_ptr(ping), host = std::move(host), timeoutSeconds, inFlight = IoInFlight()] {
            Loop::Post([waiting, time = Echo(host, timeoutSeconds)] {
                const auto answered = waiting.lock();
                if (!answered) return;
                answered->time = time;
                answered->Finish();
            });
        });
    return ping;
}

}  // namespace Engine
