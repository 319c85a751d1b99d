#pragma once

#include "simulation/tasks/Character.h"

namespace Assets::Scripts::AI {

/// Tells the scripts that the character is angry.
class NpcAngry : public Engine::ActionTask {
public:
    Engine::TaskStatus OnTick() override {
        Character::Tell("DONpcAngry", GetObject());
        return Engine::TaskStatus::Success;
    }

    Engine::Shared<std::string> walkAnim{"Walk"};
};

}  // namespace Assets::Scripts::AI
