#pragma once

#include "simulation/tasks/Character.h"

namespace Assets::Scripts::AI {

/// Hands a customer who has left back to the scripts.
class CustomerRecovery : public Engine::ActionTask {
public:
    Engine::TaskStatus OnTick() override {
        Character::Tell("CustomerRecovery", Character::Id(*this), bNewKitchenCustomer);
        return Engine::TaskStatus::Success;
    }

    bool bNewKitchenCustomer = false;
};

}  // namespace Assets::Scripts::AI
