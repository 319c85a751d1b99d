#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

/// Shakes its object about its local position, ever less.
class ShakeCamera : public Engine::Component {
public:
    /// `speed` is the amplitude lost in a second; at 0 it shakes until the next call.
    void Shake(float amplitude, float speed);

private:
    void OnFrame() override;

    float shakeMax = 0;
    float shakeSpeed = 1;
    Engine::Vec3 oriPos;  ///< Where it rests,
    Engine::Vec3 v;       ///< and how far it is from there.
    bool isStop = true;
};
