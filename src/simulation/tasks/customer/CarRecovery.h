#pragma once

#include "engine/trees/BehaviourTree.h"
#include "simulation/tasks/Character.h"

namespace Assets::Scripts::AI {

/// Hands a car that has left back to the scripts, and disables its tree.
class CarRecovery : public Engine::ActionTask {
public:
    Engine::TaskStatus OnTick() override {
        Engine::BehaviourTree& tree = GetTree();
        const int carId = tree.variables.Get<int>("CarId");
        Character::Tell("CarRecovery", GetObject(), carId, tree.variables.Get<int>("CarType"));
        tree.SetEnabled(false);
        return Engine::TaskStatus::Success;
    }
};

}  // namespace Assets::Scripts::AI
