/*
 * Writes its fields to the global render settings and shader values every frame, overwriting what
 * others set there.
 */
#include "camera/effects/FogController.h"

#include "engine/render/RenderSettings.h"
#include "engine/render/Shader.h"

using namespace Engine;

void FogController::OnFrame() {
    constexpr float skyBrightness = 4.594f;

    RenderSettings& settings = RenderSettings::Current();
    settings.fogMode = FogMode::Linear;
    settings.fogColor = fogColor;
    settings.fogStartDistance = fogStartDistance;
    settings.fogEndDistance = fogEndDistance;
    settings.fogDensity = offsetH;

    Shader::Globals().SetColor("SkyColor", skyColor * skyBrightness);
    Shader::Globals().SetColor("ScatterColor", scatterColor);
    // The shaders read these by position, so the order must stay.
    Shader::Globals().SetVector("FogInfo", {sky, attention, lit, scatter});
}
