#pragma once

#include "engine/scene/Component.h"

/// Gives the renderers at and below its object a planar-shadow height of their own.
class PlannerOnlySetHigh : public Engine::Component {
public:
    /// Exactly 0 stands for the height that holds for everything else.
    void ResetShadowHigh(float high);

    float onlyHigh = 0;

private:
    void OnStart() override { Apply(); }
    void Apply() const;
};
