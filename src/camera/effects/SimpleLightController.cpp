/*
 * Hands up to three lights to the shaders as global directions and colours, along with a running
 * time and the shadow colours. Each frame clears the lights before publishing them, so one that
 * has been removed does not linger.
 */
#include "camera/effects/SimpleLightController.h"

#include <algorithm>

#include "engine/base/Clock.h"
#include "engine/render/Light.h"
#include "engine/render/Shader.h"
#include "engine/scene/Transform.h"

using namespace Engine;

namespace {

struct LightGlobals {
    std::string_view direction, color;
};

constexpr LightGlobals first{"_FirstLightDir", "_FirstLightColor"};
constexpr LightGlobals second{"_SecondLightDir", "_SecondLightColor"};
constexpr LightGlobals character{"_XLightDir", "_XLightColor"};

// A `gTime` of 100 is published as 100 / 20 - 4 = 1.
constexpr float timeDivisor = 20, timeOrigin = -4;

void Publish(Light* light, LightGlobals globals, float weight) {
    if (!light) return;
    // The light itself then lights no layer and acts only through the globals.
    light->cullingMask = 0;
    const Vec3 toLight = -light->GetTransform().GetForward();
    Shader::Globals().SetVector(globals.direction, {toLight.x, toLight.y, toLight.z, weight});
    Shader::Globals().SetColor(globals.color, light->color * light->intensity);
}

void SwitchLightsOff() {
    // The first light goes out through its direction and weight, keeping its colour; the others
    // turn black.
    Shader::Globals().SetVector(first.direction, {});
    Shader::Globals().SetColor(second.color, Color::black);
    Shader::Globals().SetColor(character.color, Color::black);
}

}  // namespace

void SimpleLightController::OnFrame() {
    SwitchLightsOff();
    Publish(FirstCharacterLight, first, useFirstLight);
    Publish(SecSceneLight, second, 0);
    Publish(SecCharacterLight, character, 0);

    // A stall counts as one second at most, so the time does not leap.
    gTime += std::min(Clock::SmoothDeltaTime(), 1.0f);
    Shader::Globals().SetFloat("_XGlobalTime", gTime / timeDivisor + timeOrigin);
    Shader::Globals().SetColor("_ShadowColor", ShadowColor);
    Shader::Globals().SetColor("_ShadowCharacterColor", ShadowCharacterColor);
}

void SimpleLightController::OnDisable() { SwitchLightsOff(); }
