#pragma once

#include <utility>

#include "engine/base/Event.h"

namespace Engine {

/// Work that finishes in a later frame, polled on the main thread. It is held by `std::shared_ptr`, and a routine
/// waits for it with `co_await operation`.
class Operation {
public:
    virtual ~Operation() = default;

    bool IsDone() const { return done; }

    /// From 0 to 1.
    virtual float GetProgress() const { return done ? 1 : 0; }

    /// Runs `action` when the operation finishes, or now if it has.
    void Then(const Action& action) {
        if (done)
            action();
        else
            completed.Add(action);
    }

protected:
    /// On the main thread, once the results are in place.
    void Finish() {
        if (std::exchange(done, true)) return;
        std::exchange(completed, {}).RaiseGuarded();
    }

private:
    bool done = false;
    Event<> completed;
};

}  // namespace Engine
