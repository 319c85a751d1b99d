#pragma once

#include "engine/base/Lasting.h"
#include "engine/math/Color.h"
#include "engine/types/Object.h"

namespace Engine {

enum class FogMode { Linear, Exponential };

/// What holds for all drawing: the sky, the light that comes from everywhere, fog and quality.
struct RenderSettings : ProcessWide {
    static RenderSettings& Current() { return Lasting<RenderSettings>(); }

    // What a camera that clears to the sky shows.
    Color zenithColor{0.42f, 0.68f, 0.94f};
    Color horizonColor{0.86f, 0.93f, 0.98f};

    // The light on surfaces that face straight up, and straight down.
    Color ambientSky{0.73f, 0.76f, 0.85f};
    Color ambientGround{0.76f, 0.71f, 0.68f};

    bool fog = false;
    FogMode fogMode = FogMode::Linear;
    Color fogColor{0.86f, 0.93f, 0.98f};
    float fogStartDistance = 0;
    float fogEndDistance = 300;
    float fogDensity = 0.01f;

    float shadowDistance = 150;  ///< From the camera; 0 for no shadows.
    int graphicsTier = 2;        ///< From 0, the lowest, to 2. Only kept.
    bool supportsImageEffects = true;
};

}  // namespace Engine
