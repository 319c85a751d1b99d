#pragma once

#include "engine/scene/Component.h"
#include "script/Value.h"

namespace Engine {
class Animator;
}

namespace Velmor::Component {

/// Plays a state of its object's animator for a script, and calls back when layer 0 next reaches the end of a state.
class CLuaAnimator : public Engine::Component {
public:
    /// `endCall` gets the table and the object.
    void Initialize(Script::Table table, Script::Function endCall);

    /// Nothing without an animator.
    void Play(const std::string& animName);

    void Dispose();

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override { Dispose(); }

    bool canPlay = false;
    Script::Table self;
    Script::Function onPlayEnd;
    Engine::Ref<Engine::Animator> animator;
};

}  // namespace Velmor::Component
