#pragma once

#include <optional>

#include "engine/base/FunctionRef.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace Engine {
class Material;
class Renderer;
}  // namespace Engine

/// While enabled, lets the models on and below its object glow in their own textures, up and down.
class ModelFade : public Engine::Component {
public:
    /// Applies the present colour.
    void Play() { SetEmissionColor(curColor); }

    /// Makes each material's main texture its emission map.
    void ResetEmissionTexture();

    float loopTime = 1;  ///< Seconds from one colour to the other.
    Engine::Color startColor = Engine::Color::black;
    Engine::Color endColor{0.5f, 0.5f, 0.5f, 0.5f};

private:
    void OnCreate() override { Renderers(); }
    void OnEnable() override { ResetEmissionTexture(); }
    void OnFrame() override;
    void OnDisable() override;

    const std::vector<Engine::Ref<Engine::Renderer>>& Renderers();
    void ForEachMaterialWith(std::string_view property, Engine::FunctionRef<void(Engine::Material&)> visit);
    void SetEmissionColor(Engine::Color color);

    Engine::Color curColor = Engine::Color::clear;
    float total = 0;   ///< Where the sweep is: 0 at the start colour, 1 at the end colour.
    float loopOp = 1;  ///< Its direction.
    std::optional<std::vector<Engine::Ref<Engine::Renderer>>> rs;
};
