#pragma once

#include "engine/assets/Sprite.h"
#include "engine/widgets/Graphic.h"

namespace Engine {
class ParticleSystem;
struct Particle;
}  // namespace Engine

namespace Velmor::Component {

/// Draws the particle system of its object as a widget, so that it sorts and is masked with the others. It advances
/// the system itself, in unscaled time.
class CUIParticle : public Engine::Graphic {
public:
    Engine::Texture* GetMainTexture() const override;

    Engine::Ref<Engine::Texture> particleTexture;  ///< The main texture of the renderer's material replaces it.
    Engine::Ref<Engine::Sprite> particleSprite;    ///< Used when there is no texture.

protected:
    /// Hides the system's own drawing. False when there is no system.
    bool Initialize();

private:
    void OnCreate() override;
    void OnFrame() override;
    void BuildVertices(Engine::VertexStream& stream) override;

    Engine::Vec2 PlaceOf(const Engine::Particle& particle) const;

    Engine::Ref<Engine::ParticleSystem> _particleSystem;
    Engine::Rect _uv;
};

}  // namespace Velmor::Component
