#pragma once

#include <functional>
#include <memory>

namespace Engine {

/// The handle of a one-shot timer of the pool. Dropping the handle leaves the timer running.
class PoolTimer {
public:
    struct Alarm;

    PoolTimer() = default;
    explicit PoolTimer(std::weak_ptr<Alarm> alarm) : alarm(std::move(alarm)) {}

    /// From any thread: drops the work unless it has been handed to the pool. Answers whether it did.
    bool Cancel() const;

private:
    std::weak_ptr<Alarm> alarm;
};

/// Threads for work that must not hold up a frame. They start at first use; shutdown lets them finish what is
/// queued and drops the timers. An error that escapes the work becomes an exception line. Safe on any thread.
namespace ThreadPool {

/// The work counts as I/O in flight until it returns, so it should not wait for game time to pass.
void Queue(std::function<void()> work);

/// Queues the work in the first frame that begins `seconds` of `Clock::RealTime` from now, or later.
PoolTimer After(double seconds, std::function<void()> work);

}  // namespace ThreadPool
}  // namespace Engine
