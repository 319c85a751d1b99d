#pragma once

#include "engine/base/FunctionRef.h"
#include "engine/trees/CompositeTask.h"

/// A priority selector that names the child itself. A child that fails is run again, as often as there are children.
class ChoosingSelector : public Engine::PrioritySelectorTask {
public:
    int CurrentChildIndex() override { return curSelectIndex; }

    int curSelectIndex = noChild;

protected:
    /// Draws `curSelectIndex` among the eligible children, each weighing its priority. False, and the choice stays as
    /// it was, when there is none.
    bool ChooseByWeight(Engine::FunctionRef<bool(int child)> isEligible);
};
