#pragma once

#include "engine/scene/Component.h"

/// The base of the framework's scene components, with a step of its own for each of the engine's hooks.
class GameBehaviour : public Engine::Component {
protected:
    virtual void OnAwake() {}
    void OnStart() override {}
    virtual void OnFixedUpdate() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnDestroyMe() {}

    void OnCreate() override { OnAwake(); }
    void OnDestroy() override { OnDestroyMe(); }

private:
    void OnFixedStep() override { OnFixedUpdate(); }
    void OnFrame() override { OnUpdate(); }
    void OnLateFrame() override { OnLateUpdate(); }
};
