/*
 * Stores values of mixed types by name, each in a shared box held by a `std::any`.
 */
#pragma once

#include <any>
#include <map>
#include <memory>
#include <string>

#include <fmt/core.h>

namespace Velmor::Component::FSM {

template <class T>
struct FsmVar {
    // Compiled only where it is called, so a type that fmt cannot format may still be stored.
    std::string ToString() const { return fmt::format("{}", value); }

    T value;
};

/// Values of any type, by name.
class FsmVariable {
public:
    template <class T>
    void Set(const std::string& name, T value) {
        // Setting a name again makes a new box, so a box fetched earlier keeps the old value.
        fsmVars[name] = std::make_shared<FsmVar<T>>(FsmVar<T>{std::move(value)});
    }

    /// Null when the name is absent, or holds another type.
    template <class T>
    std::shared_ptr<FsmVar<T>> Get(const std::string& name) const {
        const auto found = fsmVars.find(name);
        // The cast needs the exact type: a value set as `int` is not found as `long`.
        const auto* box = found == fsmVars.end() ? nullptr : std::any_cast<std::shared_ptr<FsmVar<T>>>(&found->second);
        return box ? *box : nullptr;
    }

    void Remove(const std::string& name) { fsmVars.erase(name); }
    void Clear() { fsmVars.clear(); }

private:
    std::map<std::string, std::any> fsmVars;
};

}  // namespace Velmor::Component::FSM
