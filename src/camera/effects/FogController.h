#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

/// Keeps the scene's linear fog, and the sky values of the game's shaders, at what its fields say.
class FogController : public Engine::Component {
public:
    Engine::Color fogColor;
    float attention = 4;
    float offsetH = 1;
    float lit = 0.2f;
    Engine::Color skyColor;
    float sky = 0.5f;
    Engine::Color scatterColor;
    float scatter = 0.6f;
    float fogStartDistance = 5;
    float fogEndDistance = 600;

private:
    void OnFrame() override;
};
