#pragma once

#include "simulation/tasks/Character.h"

namespace Assets::Scripts::AI {

/// Tells the scripts that the dish is ready.
class CookFoodOver : public Engine::ActionTask {
public:
    Engine::TaskStatus OnTick() override {
        Character::Tell("ChefCookOver", Character::Id(*this), Character::FoodId(*this));
        return Engine::TaskStatus::Success;
    }
};

}  // namespace Assets::Scripts::AI
