#pragma once

#include "core/components/CameraBase.h"

namespace Velmor::Component {

enum class TargetType { Pet, Camera };

/// Glides after a target, in the late phase.
class SmoothFollow : public CameraBase {
public:
    /// Jumps to the target plus the offsets, and from there glides to the target itself.
    void SetActiveTarget(Engine::Transform& target, float x, float y, float speed);

    float dampTime = 0.2f;
    float xOffset = 32;
    float yOffset = 128;  ///< Downwards.
    float maxSpeed = 10000;
    Engine::Ref<Engine::Transform> mTarget;
    TargetType type = TargetType::Camera;

private:
    void OnLateUpdate() override;

    Engine::Vec3 velocity{1, 1, 0};
};

}  // namespace Velmor::Component
