#pragma once

#include "luabridge/guidance/GuidanceMask.h"

/// A round spotlight that shrinks from the size of the screen onto its target. "_Slider" is its radius.
class CircleGuidanceController : public GuidanceMask {
public:
    /// Lets touches through at the target, and refreshes. It also runs when the component starts.
    void Start();

    /// Moves the spotlight, but not the place where touches pass.
    void SetTarget(Engine::RectTransform* rectangle);

    void RefreshMask();

private:
    void OnStart() override { Start(); }
    void OnFrame() override;

    static constexpr float _shrinkTime = 0.5f;

    float _radius = 0, _currentRadius = 0;
    float _shrinkVelocity = 0;
};
