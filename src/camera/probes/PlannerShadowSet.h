#pragma once

#include "engine/scene/Component.h"

/// Sets the height of the ground on which planar shadows lie.
class PlannerShadowSet : public Engine::Component {
public:
    /// The shaders' property for that height.
    static constexpr std::string_view heightProperty = "_PlannerShadowHigh";

    // These only log when the shaders' bundle is not loaded.
    static void ShowPlannerShadow() { SetDetail("低配100=", 100); }
    static void HidePlannerShadow() { SetDetail("高配0=", 0); }

    float high = 0;

private:
    static void SetDetail(std::string_view logLine, int lod);

    void OnStart() override;
};
