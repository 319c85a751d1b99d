/*
 * Reads the angles once at the start and then advances its own copy, so each frame overwrites a
 * rotation set from elsewhere.
 */
#pragma once

#include "engine/base/Clock.h"
#include "engine/scene/Transform.h"

/// Spins its object about the vertical axis.
class Rotate : public Engine::Component {
    static constexpr float degreesPerSecond = 100;

    void OnStart() override { angle = GetTransform().GetEulerAngles(); }

    void OnFrame() override {
        angle.y = Engine::Repeat(angle.y + Engine::Clock::DeltaTime() * degreesPerSecond, 360);
        GetTransform().SetEulerAngles(angle);
    }

    Engine::Vec3 angle;
};
