/*
 * Checks access to a composite's children by index, and lets a priority selector fix its order of
 * children when it starts, then follow it by run count.
 */
#include "engine/trees/CompositeTask.h"

#include <algorithm>
#include <numeric>

#include "engine/base/Error.h"
#include "engine/types/Type.h"

namespace Engine {

Task& CompositeTask::ChildAt(int index) const {
    if (index < 0 || index >= GetChildCount()) throw Error("there is no child {} among {}", index, GetChildCount());
    return *children[static_cast<std::size_t>(index)];
}

void CompositeTask::RaiseWrongChild(int index, const std::type_info& wanted) const {
    throw Error("child {} is no {}", index, NativeName(wanted));
}

// Priorities are read once per start. Ties keep the order of the children, so priorities 1, 5, 5
// give the order 1, 2, 0.
void PrioritySelectorTask::OnStart() {
    order.resize(static_cast<std::size_t>(GetChildCount()));
    std::iota(order.begin(), order.end(), 0);
    std::ranges::sort(order, {}, [&](int index) { return std::pair(-GetChild(index).GetPriority(), index); });
}

int PrioritySelectorTask::CurrentChildIndex() { return At(order, GetRunCount()); }

}  // namespace Engine
