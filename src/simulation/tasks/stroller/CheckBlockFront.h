#pragma once

#include "simulation/tasks/Character.h"

/// Succeeds, and tells the scripts, when a stroller or a moving thing is just in front.
class CheckBlockFront : public Engine::ConditionalTask {
public:
    Engine::TaskStatus OnTick() override { return Engine::SuccessIf(CheckMapMoveThingBlockFront()); }

    bool CheckMapMoveThingBlockFront() const {
        if (!Character::Manager().CheckMapMoveThingBlockFront(GetObject(), reach)) return false;
        Character::Tell("MapMoveThingBlockFront", idStr, GetObject());
        return true;
    }

    float checkDis = reach;  ///< Assets set it, but the rays are always `reach` long.
    std::string idStr;

private:
    static constexpr float reach = 1.5f;
};
