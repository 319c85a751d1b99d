/*
 * Writes to the global variables, not to those of its own tree, and succeeds within the same tick.
 */
#pragma once

#include "engine/trees/Task.h"
#include "engine/trees/Variables.h"

namespace Assets::Scripts::AI {

/// Sets the global "hasFood".
class Cooking : public Engine::ActionTask {
public:
    Engine::TaskStatus OnTick() override {
        Engine::Variables::Global().Set("hasFood", true);
        return Engine::TaskStatus::Success;
    }
};

}  // namespace Assets::Scripts::AI
