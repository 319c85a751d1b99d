#pragma once

#include <mutex>

#include "engine/base/Event.h"

namespace Engine {

/// An `Event` that any thread may change and raise. Listeners run on the raising thread, outside the event's lock, so
/// one that has just been removed may still hear a raise that was already under way.
template <class... Args>
class SharedEvent {
public:
    using Listener = typename Event<Args...>::Listener;

    /// Puts the listener last; it is never in the list twice.
    void Subscribe(const Listener& listener) {
        const std::lock_guard lock(mutex);
        event.Remove(listener);
        event.Add(listener);
    }

    void Unsubscribe(const Listener& listener) {
        const std::lock_guard lock(mutex);
        event.Remove(listener);
    }

    std::size_t Count() const { return Snapshot().Count(); }
    void operator()(Args... args) const { Snapshot()(args...); }

private:
    Event<Args...> Snapshot() const {
        const std::lock_guard lock(mutex);
        return event;
    }

    mutable std::mutex mutex;
    Event<Args...> event;
};

}  // namespace Engine
