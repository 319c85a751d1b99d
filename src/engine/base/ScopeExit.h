#pragma once

#include <utility>

namespace Engine {

/// Runs an action when the scope ends, by an error too.
template <class Action>
class [[nodiscard]] ScopeExit {
public:
    ScopeExit(Action action) : action(std::move(action)) {}
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;
    ~ScopeExit() { action(); }

private:
    Action action;
};

}  // namespace Engine
