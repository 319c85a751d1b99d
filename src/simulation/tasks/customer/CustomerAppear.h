/*
 * Times its delay from the first tick of a run, then passes the id and the pose to the scripts in
 * one call.
 */
#pragma once

#include "simulation/tasks/Character.h"

namespace Assets::Scripts::AI {

/// Waits, and then has the scripts bring the customer on stage.
class CustomerAppear : public Engine::ActionTask {
public:
    Engine::TaskStatus OnTick() override {
        // `exchange` returns the old flag, so the start is stamped once per run.
        if (!std::exchange(bActionUp, true)) beginTime = Now();
        if (!(actionTime <= Now() - beginTime)) return Engine::TaskStatus::Running;
        // Cleared before the call, during which the scripts may stop or destroy the tree.
        bActionUp = false;
        Character::Tell("CustomerAppear", Character::Id(*this), appearPosition, appearRotation);
        return Engine::TaskStatus::Success;
    }

    void OnEnd() override { bActionUp = false; }

    CustomerAppearPosType type = CustomerAppearPosType::InKitchen;
    float actionTime = 4;
    Engine::Vec3 appearPosition;
    Engine::Vec3 appearRotation;

private:
    bool bActionUp = false;
    float beginTime = 0;
};

}  // namespace Assets::Scripts::AI
