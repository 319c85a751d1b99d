#pragma once

#include "engine/animation/AnimatorController.h"

/// On the animator states whose end finishes a roll: freezes the die for good, and tells the scripts its name.
class DiceState : public Engine::StateBehaviour {
public:
    void OnStateExit(Engine::Animator& animator, const Engine::StateInfo&, int) override;
};
