/*
 * Gives the timed customer tasks one cached character id, read on waking and again when the tree
 * restarts, and one action code.
 */
#pragma once

#include "simulation/tasks/Character.h"
#include "simulation/tasks/TimedAction.h"

/// What `CustomerAction` and `EatFoodAction` share.
class TimedCustomerAction : public TimedAction {
public:
    void OnWake() override { customerId = Character::Id(*this); }
    void OnTreeRestart() override { OnWake(); }

    int customerId = Character::nobody;
    float priority = 0.1f;  ///< Not the task's priority, which stays 0.
    CustomerActionEnum CustomerActionType{};

protected:
    int Code() const { return static_cast<int>(CustomerActionType); }

    void CheckCustomerId() const {
        // Only logs, so a caller goes on with the id `nobody`.
        if (customerId == Character::nobody) Engine::Log::Error("error customerAction of customerId:{}", customerId);
    }
};
