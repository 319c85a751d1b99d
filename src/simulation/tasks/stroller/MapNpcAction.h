#pragma once

#include "simulation/tasks/Character.h"
#include "simulation/tasks/TimedAction.h"

/// Has a stroller idle, look or walk for a while. It plays the animation and switches between agent and obstacle, but
/// gives the agent no destination.
class MapNpcAction : public TimedAction {
public:
    void OnReset() override { bActionUp = false; }

    void OnPause(bool paused) override {
        if (!paused) Animate();
    }

    void DoAction() override {
        if (mapNpcActionEnum == MapNpcActionEnum::Walk)
            Character::Manager().BeginNpcNavMeshAgent(GetObject());
        else
            Character::Manager().StopNpcNavMeshAgent(GetObject());
        Animate();
    }

    MapNpcActionEnum mapNpcActionEnum = MapNpcActionEnum::Idle;

private:
    void Animate() const {
        using enum MapNpcActionEnum;
        Character::CrossFade(*this, mapNpcActionEnum == Walk ? "Walk" : mapNpcActionEnum == Look ? "Look" : "Idle");
    }
};
