#pragma once

#include "simulation/tasks/Character.h"

namespace Assets::Scripts::AI {

/// Has the scripts check what the big eater does next.
class CheckEaterAction : public Engine::ActionTask {
public:
    Engine::TaskStatus OnTick() override {
        Character::Tell("CheckBigEaterAction", GetObject());
        return Engine::TaskStatus::Success;
    }
};

}  // namespace Assets::Scripts::AI
