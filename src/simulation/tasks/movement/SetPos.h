#pragma once

#include "engine/scene/Transform.h"
#include "engine/trees/Task.h"

namespace Assets::Scripts::AI {

/// Puts the character at a place in the world.
class SetPos : public Engine::ActionTask {
public:
    Engine::TaskStatus OnTick() override {
        SetMyPosition();
        return Engine::TaskStatus::Success;
    }

    void SetMyPosition() const {
        GetTransform().SetPosition(pos);
        GetTransform().SetEulerAngles(eulerAngle);
    }

    Engine::Vec3 pos;
    Engine::Vec3 eulerAngle;
};

}  // namespace Assets::Scripts::AI
