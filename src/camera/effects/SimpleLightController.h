#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace Engine {
class Light;
}

/// Hands the scene's lights, shadow colours and time to the game's shaders, as globals. Its lights then light nothing
/// by themselves.
class SimpleLightController : public Engine::Component {
public:
    Engine::Ref<Engine::Light> SecSceneLight;
    Engine::Color ShadowColor = Engine::Color::black;
    float useFirstLight = 1;
    Engine::Ref<Engine::Light> FirstCharacterLight, SecCharacterLight;
    Engine::Color ShadowCharacterColor = Engine::Color::black;

private:
    void OnFrame() override;
    void OnDisable() override;

    static inline float gTime = 0;
};
