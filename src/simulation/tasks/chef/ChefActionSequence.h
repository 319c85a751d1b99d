#pragma once

#include "engine/trees/CompositeTask.h"
#include "simulation/tasks/Character.h"

/// The steps of cooking at one station. It tells the scripts when they are over.
class ChefActionSequence : public Engine::SequenceTask {
public:
    void OnEnd() override { Character::Tell("DOChefActionOver", static_cast<int>(chefAction), Character::Id(*this)); }

    int GetCookId() const { return CookId.Get(); }
    ChefActionEnum GetChefAction() const { return chefAction; }

    Engine::Shared<int> CookId;  ///< The `kitchenid` of the dishes that are cooked here.
    ChefActionEnum chefAction = ChefActionEnum::None;
};
