#include "engine/net/Ping.h"

#include <thread>

#include <oping.h>

#include "engine/base/Loop.h"

namespace Engine {
namespace {

int Echo(const std::string& host, double timeoutSeconds) {
    const std::unique_ptr<pingobj_t, void (*)(pingobj_t*)> echo(ping_construct(), ping_destroy);
    if (!echo || ping_setopt(echo.get(), PING_OPT_TIMEOUT, &timeoutSeconds) != 0 ||
        ping_host_add(echo.get(), host.c_str()) != 0 || ping_send(echo.get()) <= 0)
        return Ping::unanswered;

    double milliseconds = -1;
    std::size_t size = sizeof milliseconds;
    ping_iterator_get_info(ping_iterator_get(echo.get()), PING_INFO_LATENCY, &milliseconds, &size);
    return milliseconds < 0 ? Ping::unanswered : static_cast<int>(milliseconds);
}

}  // namespace

std::shared_ptr<Ping> Ping::Send(std::string host, double timeoutSeconds) {
    auto ping = std::make_shared<Ping>();
    // Neither the look-up nor the wait can be interrupted, so they must hold up neither the pool nor the exit.
    // The thread owns all that it touches.
    std::thread([waiting = std::weak_ptr(ping), host = std::move(host), timeoutSeconds, inFlight = IoInFlight()] {
        Loop::Post([waiting, time = Echo(host, timeoutSeconds)] {
            const auto answered = waiting.lock();
            if (!answered) return;
            answered->time = time;
            answered->Finish();
        });
    }).detach();
    return ping;
}

}  // namespace Engine
