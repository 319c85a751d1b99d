/*
 * Turns the living particles of the system on the same object into one geometry of quads, rebuilt
 * for the camera at each call of GetShape. Places and velocities are mapped from the simulation
 * space to the world first, so the corners come out in world space. MakeDot paints the texture for
 * renderers without a material.
 */
#include "engine/render/ParticleRenderer.h"

#include "engine/assets/Importer.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

Texture& ParticleRenderer::MakeDot() {
    constexpr int side = 64;
    constexpr float solidPart = 0.6f;
    Texture& dot = Create<Texture>(side, side);
    int index = 0;
    for (ByteColor& pixel : dot.EditPixels()) {
        const int column = index % side, row = index++ / side;
        // Pixel centres are mapped to -1 to 1, so this is 0 in the middle and 1 at the edge. Alpha
        // is full up to 0.6 and then falls; at 0.8 it is a half.
        const float away = Length(Vec2{column + 0.5f, row + 0.5f} * (2.0f / side) - Vec2{1, 1});
        pixel = ToByteColor(Color::white.WithAlpha(InverseLerp(1, solidPart, away)));
    }
    return dot;
}

Bounds ParticleRenderer::GetBounds() const {
    Bounds bounds{GetTransform().GetPosition(), {}};
    if (const auto* system = GetObject().GetComponent<ParticleSystem>()) {
        const Affine toWorld = system->ToWorld();
        // The diagonal of a square is √2 times its side, which leaves room for any rotation.
        const Vec3 reach = Vec3::one * system->SizeScale() * std::sqrt(2.0f);
        for (const Particle& particle : system->Particles())
            bounds.Encapsulate({toWorld.MapPoint(particle.position), reach * particle.size});
    }
    return bounds;
}

Shape ParticleRenderer::GetShape(const Camera& camera) {
    const auto* system = GetObject().GetComponent<ParticleSystem>();
    if (!system) return {};
    const Affine toWorld = system->ToWorld();
    const Quat view = camera.GetTransform().GetRotation();
    const Vec3 facing = view * -Vec3::forward;
    const float sizeScale = system->SizeScale();

    squares.Clear();
    for (const Particle& particle : system->Particles()) {
        const float size = particle.size * sizeScale;
        const Vec3 velocity = toWorld.MapVector(particle.velocity);
        Vec3 right = view * Quat::AngleAxis(-particle.rotation, Vec3::forward) * Vec3::right * size;
        Vec3 up = Cross(right, facing);
        // A particle that hardly moves has no direction to lie along, and stays a plain square.
        if (stretched && !Approximately(velocity, {})) {
            // With size 0.5, speed 3 and scales of 2 and 0.1, the length is 0.5 × 2 + 3 × 0.1 =
            // 1.3.
            right = Normalized(velocity) * (size * lengthScale + Length(velocity) * velocityScale);
            up = Normalized(Cross(right, facing)) * size;
        }

        const Vec3 center = toWorld.MapPoint(particle.position);
        const Rect tile = system->textureSheet.TileAt(particle.Age());
        const auto corner = [&](Vec2 at) {
            return MeshVertex{center + right * (at.x - 0.5f) + up * (at.y - 0.5f), facing,
                              tile.Min() + tile.Size() * at, particle.color};
        };
        squares.AddQuad(corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0}));
    }
    // The shape points to this renderer's own geometry, which the next call overwrites.
    return {.geometry = &squares,
            .texture = GetSharedMaterials().empty() ? static_cast<Texture*>(Importers::BuiltIn("dot")) : nullptr};
}

}  // namespace Engine
