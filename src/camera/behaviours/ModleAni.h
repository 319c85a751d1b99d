#pragma once

#include "engine/animation/Animator.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Button.h"

/// A button that plays or freezes the animator of its first child. Content reaches both as messages.
class ModleAni : public Engine::Button {
public:
    /// The state named like the child.
    void playAni() const {
        Model().speed = 1;
        Model().Play(Model().GetName());
    }

    void stopAni() const { Model().speed = 0; }

private:
    void OnMessage(std::string_view method, const std::string&) override {
        if (method == "playAni") playAni();
        if (method == "stopAni") stopAni();
    }

    Engine::Animator& Model() const {
        return GetTransform().GetChild(0).GetObject().RequireComponent<Engine::Animator>();
    }
};
