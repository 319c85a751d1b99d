#include "engine/base/ThreadPool.h"

#include <map>
#include <mutex>
#include <utility>

#include <asio/post.hpp>
#include <asio/thread_pool.hpp>

#include "engine/base/Clock.h"
#include "engine/base/Lasting.h"
#include "engine/base/Log.h"
#include "engine/base/Loop.h"

namespace Engine {

struct PoolTimer::Alarm {
    double due;
    std::function<void()> work;
};

namespace {

using Alarm = PoolTimer::Alarm;

constexpr std::size_t threadCount = 4;
constexpr double tolerance = 1e-7;  // The stepped clock is a sum of inexact steps.

struct Pool {
    Pool() {
        Loop::AtShutdown([this] { threads.join(); });
    }

    asio::thread_pool threads{threadCount};
};

/// The pending timers. The frame loop rings them, so they follow the clock whether or not it is stepped.
class Schedule {
public:
    Schedule() {
        Loop::Post([this] { Loop::Add(Phase::Io, [this] { QueueDue(); }); });
        Loop::AtShutdown([this] {
            while (TakeDueBy(std::numeric_limits<double>::infinity())) continue;
        });
    }

    void Add(const std::shared_ptr<Alarm>& alarm) {
        const std::lock_guard lock(mutex);
        alarms.emplace(alarm->due, alarm);
    }

    bool Remove(const std::shared_ptr<Alarm>& alarm) {
        const std::lock_guard lock(mutex);
        for (auto [entry, end] = alarms.equal_range(alarm->due); entry != end; ++entry) {
            if (entry->second != alarm) continue;
            alarms.erase(entry);
            return true;
        }
        return false;
    }

private:
    std::shared_ptr<Alarm> TakeDueBy(double time) {
        const std::lock_guard lock(mutex);
        if (alarms.empty() || alarms.begin()->first > time) return nullptr;
        return std::move(alarms.extract(alarms.begin()).mapped());
    }

    void QueueDue() {
        const double now = Clock::RealTime() + tolerance;
        while (const auto alarm = TakeDueBy(now)) ThreadPool::Queue(std::move(alarm->work));
    }

    std::mutex mutex;
    std::multimap<double, std::shared_ptr<Alarm>> alarms;
};

}  // namespace

bool PoolTimer::Cancel() const {
    const auto pending = alarm.lock();
    return pending && Lasting<Schedule>().Remove(pending);
}

void ThreadPool::Queue(std::function<void()> work) {
    asio::post(Lasting<Pool>().threads, [work = std::move(work), inFlight = IoInFlight()]() mutable {
        Guarded(std::exchange(work, nullptr));  // What the work holds is released while it is still in flight.
    });
}

PoolTimer ThreadPool::After(double seconds, std::function<void()> work) {
    const auto alarm = std::make_shared<Alarm>(Clock::RealTime() + (seconds > 0 ? seconds : 0), std::move(work));
    Lasting<Schedule>().Add(alarm);
    return PoolTimer(alarm);
}

}  // namespace Engine
