#pragma once

#include "simulation/tasks/customer/TimedCustomerAction.h"

/// Something that a customer does for a while, and the scripts animate. They hear of its beginning and its end.
class CustomerAction : public TimedCustomerAction {
public:
    void OnStart() override { bActionUp = false; }

    void DoAction() override {
        CheckCustomerId();
        Show(CustomerActionType);
        Character::Tell("DOCustomerAction", Code(), customerId, *this);
    }

    void DoActionOver() override {
        Show(CustomerActionEnum::Idle);
        Character::Tell("DOCustomerActionOver", Code(), customerId);
    }

private:
    void Show(CustomerActionEnum action) {
        customerId = Character::Id(*this);
        GetVariables().Set("CustomerAction", static_cast<int>(action));
    }
};
