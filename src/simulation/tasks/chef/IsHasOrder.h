#pragma once

#include "engine/trees/Task.h"
#include "engine/trees/Variables.h"

/// Succeeds while its flag is set, which assets bind to the global "hasOrder".
class IsHasOrder : public Engine::ConditionalTask {
public:
    Engine::TaskStatus OnTick() override { return Engine::SuccessIf(isHasOrder.Get()); }

    Engine::Shared<bool> isHasOrder;
};
