#pragma once

#include "engine/trees/Task.h"
#include "engine/trees/Variables.h"

/// Always succeeds, whatever its list holds.
class ChefFoodIdCondition : public Engine::ConditionalTask {
public:
    std::vector<Engine::Shared<int>> FoodId;
};
