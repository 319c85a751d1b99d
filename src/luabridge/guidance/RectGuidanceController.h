#pragma once

#include "luabridge/guidance/GuidanceMask.h"

/// A rectangular spotlight of its target's size. "_SliderX" and "_SliderY" are half its width and height.
class RectGuidanceController : public GuidanceMask {
public:
    /// Nothing shows before `SetTarget`.
    void Start() {}

    /// Moves the spotlight, and the place where touches pass.
    void SetTarget(Engine::RectTransform* rectangle);
};
