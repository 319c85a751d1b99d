#pragma once

#include "engine/trees/BehaviourTree.h"
#include "engine/trees/Task.h"

namespace Assets::Scripts::AI {

/// Enables or disables its own tree. Assets also know a task of this name outside the namespace.
class ChangeBehaviorComState : public Engine::ActionTask {
public:
    Engine::TaskStatus OnTick() override {
        GetTree().SetEnabled(state);
        return Engine::TaskStatus::Success;
    }

    bool state = false;
};

}  // namespace Assets::Scripts::AI
