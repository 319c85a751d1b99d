#pragma once

#include <memory>
#include <vector>

#include "engine/base/Delegate.h"
#include "engine/base/Log.h"

namespace Engine {

/// Multicast: listeners run in order, over a snapshot, so one may add, remove, or destroy the event's owner.
/// Raising allocates nothing. Not thread-safe.
template <class... Args>
class Event {
public:
    using Listener = Delegate<void(Args...)>;

    /// Answers the listener, which is what `Remove` takes.
    Listener Add(Listener listener) { return Insert(Count(), std::move(listener)); }
    Listener AddFirst(Listener listener) { return Insert(0, std::move(listener)); }

    /// Removes the most recent occurrence of the listener.
    void Remove(const Listener& listener) {
        for (std::size_t i = Count(); i-- > 0;) {
            if ((*listeners)[i] != listener) continue;
            auto rest = std::make_shared<Listeners>(*listeners);
            rest->erase(rest->begin() + static_cast<std::ptrdiff_t>(i));
            listeners = std::move(rest);
            return;
        }
    }

    void Clear() { listeners.reset(); }
    std::size_t Count() const { return listeners ? listeners->size() : 0; }

    bool Contains(const Listener& listener) const {
        for (std::size_t i = 0; i < Count(); ++i)
            if ((*listeners)[i] == listener) return true;
        return false;
    }

    /// An error in a listener skips the later ones and reaches the caller.
    void operator()(Args... args) const {
        if (const auto snapshot = listeners)
            for (const Listener& listener : *snapshot) listener(args...);
    }

    /// An error in a listener is logged, and the later ones still run.
    void RaiseGuarded(Args... args) const {
        if (const auto snapshot = listeners)
            for (const Listener& listener : *snapshot) Guarded([&] { listener(args...); });
    }

private:
    using Listeners = std::vector<Listener>;

    Listener Insert(std::size_t position, Listener listener) {
        if (!listener) return listener;
        auto more = listeners ? std::make_shared<Listeners>(*listeners) : std::make_shared<Listeners>();
        more->insert(more->begin() + static_cast<std::ptrdiff_t>(position), listener);
        listeners = std::move(more);
        return listener;
    }

    std::shared_ptr<const Listeners> listeners;
};

}  // namespace Engine
