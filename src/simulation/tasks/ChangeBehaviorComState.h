#pragma once

#include "engine/trees/BehaviourTree.h"
#include "engine/trees/Task.h"

/// Enables or disables its own tree, as its namesake in `Assets::Scripts::AI` does.
class ChangeBehaviorComState : public Engine::ActionTask {
public:
    Engine::TaskStatus OnTick() override {
        GetTree().SetEnabled(bState);
        return Engine::TaskStatus::Success;
    }

    bool bState = false;
};
