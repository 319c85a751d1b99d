#pragma once

#include "simulation/tasks/Character.h"

namespace Assets::Scripts::AI {

/// Tells the scripts that the customer accepts its food.
class AcceptFood : public Engine::ActionTask {
public:
    Engine::TaskStatus OnTick() override {
        Character::Tell("AcceptFood", Character::Id(*this));
        return Engine::TaskStatus::Success;
    }
};

}  // namespace Assets::Scripts::AI
