#pragma once

#include "simulation/tasks/Character.h"

/// Succeeds for a chef with an order, and for a customer whose food is ready.
class IsHasFood : public Engine::ConditionalTask {
public:
    Engine::TaskStatus OnTick() override {
        const int type = Character::Type(*this);
        return Engine::SuccessIf((type == ManType::chef || type == ManType::customer) &&
                                 Character::FoodId(*this) != noFood);
    }

    // Assets set these, but the test reads the tree's own variable.
    Engine::Shared<int> FoodId;
    Engine::Shared<int> FoodPosIndex;
};
