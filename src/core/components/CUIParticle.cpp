/*
 * Steps a particle system by hand and turns its particles into the quads of a widget. Initialize
 * finds the system, replaces the renderer's material and settles the texture area; without a
 * system the component disables itself. Each frame then advances the simulation and marks the
 * vertices dirty, so that BuildVertices draws the new state.
 */
#include "core/components/CUIParticle.h"

#include "engine/base/Clock.h"
#include "engine/render/ParticleRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Canvas.h"

namespace Velmor::Component {

using namespace Engine;

Texture* CUIParticle::GetMainTexture() const {
    return particleTexture ? particleTexture.Get() : particleSprite ? particleSprite->texture.Get() : nullptr;
}

bool CUIParticle::Initialize() {
    const bool isFirst = !_particleSystem;
    if (isFirst) _particleSystem = GetObject().GetComponent<ParticleSystem>();
    if (!_particleSystem) return false;

    auto& renderer = GetObject().GetOrAddComponent<ParticleRenderer>();
    const Material* material = renderer.GetSharedMaterial();
    if (isFirst) {
        // The texture must be taken before the material is replaced below, since the hidden one
        // would not carry it.
        if (material && material->HasProperty("_MainTex")) particleTexture = material->GetMainTexture();
        _particleSystem->scalingMode = ParticleSystem::Scaling::Local;
    }
    if (isFirst || !material) renderer.SetMaterial(&Material::Default(Shader::hidden));

    if (particleTexture)
        _uv = {0, 0, 1, 1};
    else if (particleSprite)
        _uv = particleSprite->GetUvRect();
    return true;
}

void CUIParticle::OnCreate() {
    Graphic::OnCreate();
    if (!Initialize()) SetEnabled(false);
}

void CUIParticle::OnFrame() {
    if (_particleSystem) _particleSystem->Simulate(Clock::UnscaledDeltaTime(), false, false);
    SetVerticesDirty();
}

Vec2 CUIParticle::PlaceOf(const Particle& particle) const {
    const bool local = _particleSystem->simulationSpace == ParticleSystem::Space::Local;
    // Vertices are relative to this widget, so particles simulated outside local space are brought
    // into it first.
    const Vec2 place = ToVec2(local ? particle.position : GetTransform().InverseTransformPoint(particle.position));
    const Canvas* canvas = _particleSystem->scalingMode == ParticleSystem::Scaling::Shape ? GetCanvas() : nullptr;
    // Undoes the canvas scale: at a factor of 2, a place at 100 becomes 50. A factor of zero is
    // never divided by.
    return canvas && canvas->GetScaleFactor() > 0 ? place / canvas->GetScaleFactor() : place;
}

void CUIParticle::BuildVertices(VertexStream& stream) {
    if (!GetObject().IsActiveInHierarchy() || !_particleSystem) return;
    const TextureSheet& sheet = _particleSystem->textureSheet;
    for (const Particle& particle : _particleSystem->Particles()) {
        const float angle = -particle.rotation * degreesToRadians;
        // Half the size along the particle's own x axis; `up` is the same vector turned by a
        // quarter. Unrotated at size 10 they are (5, 0) and (0, 5), which puts the corners 5 away
        // from the center on both axes.
        const Vec2 center = PlaceOf(particle), right = Vec2{std::cos(angle), std::sin(angle)} * (particle.size / 2);
        const Vec2 up{-right.y, right.x};

        const Rect uv = sheet.enabled ? sheet.TileAt(particle.startLifetime > 0 ? particle.Age() : 0) : _uv;
        const Vec2 low = uv.Min(), high = uv.Max();
        const ByteColor color = ToByteColor(particle.color);
        stream.AddQuad({{{ToVec3(center - right - up), color, low},
                         {ToVec3(center - right + up), color, {low.x, high.y}},
                         {ToVec3(center + right + up), color, high},
                         {ToVec3(center + right - up), color, {high.x, low.y}}}});
    }
}

}  // namespace Velmor::Component
