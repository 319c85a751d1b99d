#pragma once

#include "simulation/tasks/Character.h"

namespace Assets::Scripts::AI {

/// Tells the scripts that the customer eats.
class CustomerEatFood : public Engine::ActionTask {
public:
    Engine::TaskStatus OnTick() override {
        Character::Tell("CustomerEatFood", Character::Id(*this));
        return Engine::TaskStatus::Success;
    }
};

}  // namespace Assets::Scripts::AI
