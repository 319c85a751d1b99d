#pragma once

#include "engine/animation/Animator.h"
#include "simulation/tasks/Character.h"

/// Starts an animation. It fails on an object without an animator.
class AnimatorCrossFade : public Engine::ActionTask {
public:
    Engine::TaskStatus OnTick() override {
        if (!GetObject().GetComponent<Engine::Animator>()) return Engine::TaskStatus::Failure;
        Character::CrossFade(*this, AnimName);
        return Engine::TaskStatus::Success;
    }

    std::string AnimName;
};
