#pragma once

#include "simulation/tasks/Character.h"
#include "simulation/tasks/TimedAction.h"

/// Something that a chef does for a while, and the scripts animate.
class ChefAction : public TimedAction {
public:
    void OnWake() override { chefId = Character::Id(*this); }
    void OnTreeRestart() override { OnWake(); }
    void OnReset() override { bActionUp = false; }

    void DoAction() override {
        if (chefId == Character::nobody) Engine::Log::Error("error chefAction of chefId:{}", chefId);
        const int code = ChefActionType == ChefActionEnum::None ? newChefAction : static_cast<int>(ChefActionType);
        Character::Tell("DOChefAction", *this, code, chefId, actionTime);
    }

    int chefId = Character::nobody;
    float priority = 0.1f;  ///< Not the task's priority, which stays 0.
    ChefActionEnum ChefActionType = ChefActionEnum::None;
    int newChefAction = 0;  ///< The code while `ChefActionType` is `None`.
    std::string actionTargetModel;
};
