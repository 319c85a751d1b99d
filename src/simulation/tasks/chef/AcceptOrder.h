/*
 * Succeeds in the tick that clears the flag, so an `IsHasOrder` bound to it fails until it is set
 * again.
 */
#pragma once

#include "engine/trees/Task.h"
#include "engine/trees/Variables.h"

namespace Assets::Scripts::AI {

/// Clears the global "hasOrder".
class AcceptOrder : public Engine::ActionTask {
public:
    Engine::TaskStatus OnTick() override {
        Engine::Variables::Global().Set("hasOrder", false);
        return Engine::TaskStatus::Success;
    }
};

}  // namespace Assets::Scripts::AI
