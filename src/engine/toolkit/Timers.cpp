/*
 * Runs callbacks at intervals from one lasting list. Ending or removing a timer only empties its
 * callback; Step erases such entries after its loop, so callbacks may add and remove timers while
 * it runs.
 */
#include "engine/toolkit/Timers.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/base/Clock.h"
#include "engine/base/Lasting.h"
#include "engine/base/Log.h"
#include "engine/base/Loop.h"

namespace Engine::Toolkit::Timers {
namespace {

/// Sums of frame times fall just short of the intervals they add up to.
constexpr double tolerance = 1e-6;

struct Timer {
    Action callback;  ///< Empty once it is over.
    double interval;
    double due;
    int callsLeft;
};

struct Schedule {
    Schedule() {
        Loop::Add(Phase::Tweens, [this] { Step(); });
    }

    void Step() {
        const double now = Clock::UnscaledTime();
        // The count is taken once, so a timer added by a callback waits for the next frame.
        for (std::size_t i = 0, count = timers.size(); i < count; ++i) {
            Timer& timer = timers[i];
            if (!timer.callback || now + tolerance < timer.due) continue;
            // Missed calls are not made up one by one: with interval 1, due 10 and now 13.5, the
            // next is due at 13.5, not 11.
            timer.due = std::max(timer.due + timer.interval, now);
            const bool counted = timer.callsLeft > 0;
            if (counted) --timer.callsLeft;
            const bool last = counted && timer.callsLeft == 0;
            // The callback is moved out or copied, since an Add inside it may reallocate the list;
            // `timer` must not be used afterwards.
            Guarded(last ? std::exchange(timer.callback, nullptr) : Action(timer.callback));
        }
        std::erase_if(timers, [](const Timer& timer) { return !timer.callback; });
    }

    Timer* Find(const Action& callback) {
        const auto found = std::ranges::find(timers, callback, &Timer::callback);
        // Ended timers have empty callbacks, which an empty argument must not match.
        return callback && found != timers.end() ? &*found : nullptr;
    }

    std::vector<Timer> timers;
};

}  // namespace

void Add(float interval, int repeat, Action callback) {
    Remove(callback);
    const double seconds = interval > 0 ? interval : 0;
    Lasting<Schedule>().timers.push_back({std::move(callback), seconds, Clock::UnscaledTime() + seconds, repeat});
}

void Remove(const Action& callback) {
    if (Timer* timer = Lasting<Schedule>().Find(callback)) timer->callback = nullptr;
}

bool Exists(const Action& callback) { return Lasting<Schedule>().Find(callback) != nullptr; }

}  // namespace Engine::Toolkit::Timers
