/*
 * Looks for food on each tick before it lets the ordinary wait continue, so food that is there
 * already ends the wait at once.
 */
#pragma once

#include "engine/trees/WaitTask.h"
#include "simulation/tasks/Character.h"

namespace Assets::Scripts::AI {

/// A wait that a chef's order, or a customer's food, cuts short.
class ManWait : public Engine::WaitTask {
public:
    void OnWake() override { Character::CrossFade(*this, "Idle"); }
    void OnTreeRestart() override { OnWake(); }
    Engine::TaskStatus OnTick() override {
        return FoodId() != noFood ? Engine::TaskStatus::Success : WaitTask::OnTick();
    }

private:
    int FoodId() const {
        const int id = Character::Id(*this);
        // A customer's food comes from the manager, a chef's from the tree's variable; other types
        // wait the full time.
        switch (Character::Type(*this)) {
            case ManType::customer: return Character::Manager().GetCustomerFoodId(id);
            case ManType::chef: return Character::FoodId(*this);
            default: return noFood;
        }
    }
};

}  // namespace Assets::Scripts::AI
