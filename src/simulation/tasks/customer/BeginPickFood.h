#pragma once

#include "simulation/tasks/Character.h"

namespace Assets::Scripts::AI {

/// Tells the scripts that the customer picks its food up.
class BeginPickFood : public Engine::ActionTask {
public:
    Engine::TaskStatus OnTick() override {
        const int place = GetVariables().Get<int>("FoodPosIndex");
        Character::Tell("BeginPickFood", place, Character::Id(*this), Character::FoodId(*this));
        return Engine::TaskStatus::Success;
    }
};

}  // namespace Assets::Scripts::AI
