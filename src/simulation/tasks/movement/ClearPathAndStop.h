#pragma once

#include "simulation/tasks/Character.h"

namespace Assets::Scripts::AI {

/// Stops the character where it is.
class ClearPathAndStop : public Engine::ActionTask {
public:
    Engine::TaskStatus OnTick() override {
        Character::Manager().StopNavMeshAgentPath(GetObject());
        Character::CrossFade(*this, "Idle");
        return Engine::TaskStatus::Success;
    }
};

}  // namespace Assets::Scripts::AI
