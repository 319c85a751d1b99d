#pragma once

#include "engine/animation/Animator.h"

/// Lets its walk animation carry the object to `targetPos`, and changes to the idle one on arrival.
class lujing : public Engine::Component {
public:
    Engine::Vec3 targetPos;
    std::string walkAnimName;
    std::string idleAnimName;
    Engine::Ref<Engine::Animator> _animator;
    float exponon = 0.05f;  ///< Nearer than this it has arrived.

private:
    static constexpr float fade = 0.01f;

    void OnCreate() override;
    void OnFrame() override;

    bool bDoCheckArrive = false;
};
