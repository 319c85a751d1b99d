/*
 * Draws one camera's view in a fixed order. Collect turns the visible renderers into items, the
 * widgets are batched, and the shadow map is drawn, all before the target is bound. The background
 * follows, and then the sorted items, with widget batches slipped in just before the first item
 * that covers them. `items` holds bare pointers and is refilled by each Draw.
 */
#include "engine/display/ViewPainter.h"

#include <algorithm>
#include <tuple>

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/ActiveSet.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

constexpr Vec3 defaultSunAngles{52, -38, 0};

/// With the default ambient light, level ground in the sun then shows about its own colour.
constexpr float sunShare = 0.33f;

glm::mat4 ViewProjection(const Camera& camera) {
    const float near = camera.nearClipPlane, far = camera.farClipPlane;
    // Both projections are built from the half size at the near plane, so they share one way of
    // finding the edges of the view.
    const Vec2 half = camera.HalfSizeAt(near);
    const glm::mat4 projection = camera.orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, near, far)
                                                     : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, near, far);
    const Transform& pose = camera.GetTransform();
    // The pose is taken with a scale of one, so a scaled camera object does not stretch what it
    // sees.
    return projection * Gl::Matrix(Inverse(Affine::From(pose.GetPosition(), pose.GetRotation(), Vec3::one)));
}

Vec4 FogFactors(const RenderSettings& settings) {
    if (!settings.fog) return {1, 0, 0, 0};
    if (settings.fogMode == FogMode::Exponential) return {1, 0, settings.fogDensity, 0};
    // The floor keeps the division finite when the fog ends where it starts or before. From 10 to
    // 50 the factors are 1.25 and 0.025, and 1.25 - 0.025 * d falls from 1 at distance 10 to 0 at
    // 50.
    const float depth = std::max(settings.fogEndDistance - settings.fogStartDistance, 1e-3f);
    return {settings.fogEndDistance / depth, 1 / depth, 0, 0};
}

ViewUniforms Describe(const Camera& camera, const Light* sun) {
    const RenderSettings& settings = RenderSettings::Current();
    // The sun's direction points from the scene back towards the light, hence the negated forward.
    // Without a light in the scene, the default angles and colour take its place.
    return {.viewProjection = ViewProjection(camera),
            .cameraPosition = camera.GetTransform().GetPosition(),
            .sunDirection = (sun ? sun->GetTransform().GetRotation() : Quat::Euler(defaultSunAngles)) * -Vec3::forward,
            .sunColor = (sun ? sun->color * sun->intensity : Light::sunlight) * sunShare,
            .ambientSky = settings.ambientSky,
            .ambientGround = settings.ambientGround,
            .fogColor = settings.fogColor,
            .fogFactors = FogFactors(settings)};
}

std::size_t PartCount(const Renderer& renderer) {
    const auto* model = dynamic_cast<const ModelRenderer*>(&renderer);
    // Anything but a model with a mesh counts as one part.
    return model && model->GetSharedMesh() ? model->GetSharedMesh()->GetGeometry().PartCount() : 1;
}

}  // namespace

bool ViewPainter::Item::DrawnBefore(const Item& other) const {
    const auto key = [](const Item& item) {
        const bool opaque = item.queue <= RenderQueue::lastOpaque;
        // False sorts before true, so opaque items come first. Of two that differ only in
        // distance, 3 and 8, the opaque go 3 then 8, while the others compare -8 with -3 and go 8
        // then 3. The sequence settles ties, so that equal items do not swap places from frame to
        // frame under a sort that is not stable.
        return std::tuple(!opaque, item.order, item.queue, opaque ? item.distance : -item.distance, item.sequence);
    };
    return key(*this) < key(other);
}

bool ViewPainter::Item::Covers(const WidgetBatches::Batch& batch, const Camera& camera) const {
    // Opaque items never make a widget go first, so all of them are drawn before the first batch.
    if (queue <= RenderQueue::lastOpaque) return false;
    if (order != batch.sortingOrder) return order > batch.sortingOrder;
    // Within one sorting order, the item must be nearer than the origin of the root canvas. At
    // equal depth the item is drawn first and the widgets over it.
    return distance < camera.WorldToViewportPoint(batch.toWorld.origin).z;
}

void ViewPainter::Draw(const Camera& camera, const RenderTexture& target) {
    const Light* sun = Light::Brightest(camera.cullingMask);
    ViewUniforms view = Describe(camera, sun);
    const std::optional<Bounds> receivers = Collect(camera);

    // A font's texture must not be laid out anew under the widgets, so the scene's texts ask for their glyphs first.
    for (const Item& item : items)
        if (dynamic_cast<TextRenderer*>(item.renderer)) item.renderer->GetShape(camera);
    widgets.Build(&camera);

    // Without receivers the map would be of no use, so it is skipped. A missing sun still casts
    // shadows, as the default one shines instead. ShadowMap::Draw also writes to `view`, so it
    // must run before SetView.
    const bool shadows = receivers && (!sun || sun->castsShadows) && RenderSettings::Current().shadowDistance > 0 &&
                         shadowMap.Draw(pen, camera, *receivers, shadowMapSide, view);

    // The shadow map leaves its own framebuffer bound, so the target is bound only now.
    const Vec2 pixelScale = pen.textures.DrawInto(target);
    if (camera.clearMode != ClearMode::Nothing)
        pen.Clear(true, camera.clearMode == ClearMode::Color, camera.backgroundColor);
    if (camera.clearMode == ClearMode::Sky) DrawSky(camera);

    // This comes after DrawSky, which sets a view of its own.
    pen.SetView(view);
    std::ranges::sort(items, &Item::DrawnBefore);
    for (const Item& item : items) {
        while (widgets.Next() && item.Covers(*widgets.Next(), camera)) widgets.DrawNext(pen, pixelScale);
        DrawItem(item, camera, shadows);
    }
    while (widgets.Next()) widgets.DrawNext(pen, pixelScale);
}

std::optional<Bounds> ViewPainter::Collect(const Camera& camera) {
    const Frustum frustum = camera.GetFrustum();
    const Vec3 eye = camera.GetTransform().GetPosition(), forward = camera.GetTransform().GetForward();
    std::optional<Bounds> receivers;
    items.clear();

    for (Renderer* renderer : ActiveSet<Renderer>::All()) {
        const int layer = renderer->GetObject().GetLayer();
        if (!(camera.cullingMask & Layers::MaskOf(layer))) continue;
        const Bounds bounds = renderer->GetBounds();
        const float distance = Dot(bounds.center - eye, forward);
        // A distance that is not a number would break the ordering that the sort relies on, so
        // such a renderer is left out.
        if (std::isnan(distance) || !camera.Shows(layer, bounds.center) || !frustum.Touches(bounds)) continue;

        for (std::size_t part = 0, parts = PartCount(*renderer); part < parts; ++part) {
            const Material* material = renderer->MaterialFor(part);
            if (!material) continue;
            const int queue = material->GetRenderQueue();
            // The number of items so far serves as the sequence, which makes every sort key
            // different.
            items.push_back({renderer, material, part, queue, renderer->sortingOrder, distance, items.size()});
            // Only opaque parts widen the box.
            if (renderer->receivesShadows && queue <= RenderQueue::lastOpaque)
                receivers ? receivers->Encapsulate(bounds) : void(receivers = bounds);
        }
    }
    return receivers;
}

void ViewPainter::DrawSky(const Camera& camera) {
    constexpr int bands = 16;
    constexpr float riseToZenithColor = 0.5f;
    const RenderSettings& settings = RenderSettings::Current();
    const auto corner = [&](float x, int band) {
        const Vec2 at{x, static_cast<float>(band) / bands};
        // The colour depends on how steeply the view ray rises: level gives the horizon's colour,
        // 0.25 an even mix, and 0.5 the zenith's.
        const float rise = camera.ViewportPointToRay(at).direction.y;
        return MeshVertex{.position = ToVec3(at * 2 - Vec2{1, 1}),
                          .color = Lerp(settings.horizonColor, settings.zenithColor, rise / riseToZenithColor)};
    };

    Geometry sky;
    // Colours are blended evenly between corners but the rise does not change evenly up the
    // screen, so the sky is cut into bands that follow it closely.
    for (int band = 0; band < bands; ++band)
        sky.AddQuad(corner(0, band), corner(0, band + 1), corner(1, band + 1), corner(1, band));
    pen.SetView({});
    pen.Draw({.material = Material::Default(Shader::unlit), .onTop = true}, sky);
}

void ViewPainter::DrawItem(const Item& item, const Camera& camera, bool shadows) {
    Renderer& renderer = *item.renderer;
    const Shape shape = renderer.GetShape(camera);
    // Items were counted from the shared mesh, but the shape may have no geometry or fewer parts,
    // so the part is checked again before it is used.
    if (!shape.geometry || item.part >= shape.geometry->PartCount()) return;
    const std::span<const std::uint32_t> part = shape.geometry->Part(item.part);
    pen.Select(shape);
    // The part is a view into the shape's own indices, so the difference of the pointers is the
    // place of its first index.
    pen.Draw({.material = *item.material,
              .toWorld = shape.toWorld,
              .tint = renderer.color,
              .texture = shape.texture,
              .properties = &renderer.properties,
              .shadowed = shadows && renderer.receivesShadows},
             part.data() - shape.geometry->indices.data(), part.size());
}

}  // namespace Engine
