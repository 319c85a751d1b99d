#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/trees/Task.h"

namespace Assets::Scripts::AI {

/// Destroys the character at once.
class DestroySelf : public Engine::ActionTask {
public:
    Engine::TaskStatus OnTick() override {
        Engine::Destroy(&GetObject());
        return Engine::TaskStatus::Success;
    }
};

}  // namespace Assets::Scripts::AI
