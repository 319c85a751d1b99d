#pragma once

#include <map>
#include <ranges>

#include "engine/base/Lasting.h"

namespace Engine {

/// The components of one kind that are active, the oldest first. They enter in `OnEnable` and leave in `OnDisable`.
template <class T>
class ActiveSet {
public:
    static void Add(T& component) { Members().emplace(component.GetInstanceId(), &component); }
    static void Remove(T& component) { Members().erase(component.GetInstanceId()); }

    /// No hook or script may run while this is walked.
    static auto All() { return std::views::values(Members()); }

private:
    static std::map<int, T*>& Members() { return Lasting<std::map<int, T*>>(); }
};

}  // namespace Engine
