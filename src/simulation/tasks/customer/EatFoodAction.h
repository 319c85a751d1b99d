#pragma once

#include "engine/tween/Tween.h"
#include "simulation/tasks/customer/TimedCustomerAction.h"

/// Something that a customer does at the table. As `SitDown` it holds the chair "EatFoodPosType" for as long as it
/// runs: the customer glides onto it, and stands beside it at the end.
class EatFoodAction : public TimedCustomerAction {
public:
    void DoAction() override;
    void DoActionOver() override;

private:
    void SitDown();

    bool seated = false;
    Engine::Tween glide;
};
