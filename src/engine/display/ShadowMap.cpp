/*
 * Draws the depth of shadow casters as the sun sees them, into a square texture that stays bound
 * to the unit reserved for it. Draw finds the part of the view that can receive shadows, fits a
 * steady square over it, gathers the casters that can reach it, and renders them with a depth-only
 * material. It leaves its own framebuffer, viewport and view in place, so the caller must set all
 * three again before drawing the scene.
 */
#include "engine/display/ShadowMap.h"

#include <algorithm>

#include "engine/render/ActiveSet.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

constexpr std::string_view depthOnlyShader =
    R"(/*{"passes": [{"colorWrite": false, "faces": "Both"}]}*/ vec4 Fragment() { return vec4(0.0); })";

/// Leaves room for the edge, where shadows fade.
constexpr float margin = 1.08f;

/// In the sun's space: the box round as much of the view as lies between the lowest and the highest receiver.
Bounds SeenRegion(const Camera& camera, const Bounds& receivers, const Affine& toSun) {
    const float reach = std::min(RenderSettings::Current().shadowDistance, camera.farClipPlane);
    std::optional<Bounds> region;
    for (const Vec2 corner : {Vec2{0, 0}, {0, 1}, {1, 0}, {1, 1}}) {
        const Vec3 near = camera.ViewportToWorldPoint(ToVec3(corner, camera.nearClipPlane));
        const Vec3 far = camera.ViewportToWorldPoint(ToVec3(corner, reach));
        // A ray going down meets the receivers' heights between two fractions of its length. From
        // height 10 to -10, with receivers from 0 to 2, it enters at 0.4 and leaves at 0.5. A
        // level or rising ray counts whole.
        const bool descends = far.y < near.y;
        const float enters = descends ? InverseLerp(near.y, far.y, receivers.Max().y) : 0;
        const float leaves = descends ? InverseLerp(near.y, far.y, receivers.Min().y) : 1;
        for (const float along : {enters, leaves}) {
            const Bounds point{toSun.MapPoint(Lerp(near, far, along)), {}};
            region ? region->Encapsulate(point) : void(region = point);
        }
    }
    // Cutting to the receivers' own box avoids spending texels where nothing can be shadowed.
    const Bounds all = receivers.Mapped(toSun);
    return Bounds::Between(Max(region->Min(), all.Min()), Min(region->Max(), all.Max()));
}

/// A square over the region. It grows in steps and moves by whole texels, so that shadows do not shimmer.
Bounds Steadied(Bounds region, int side) {
    constexpr float stepsToDouble = 4;
    const float needed = std::max({region.size.x, region.size.y, 1.0f}) * margin;
    // Widths are powers of two to the quarter, about 19% apart. For 10 needed, log2 is 3.32, times
    // 4 is 13.3, rounded up 14, and 2 to the 3.5 gives 11.3. Small changes of the view thus mostly
    // keep the width, and with it the texel size.
    const float width = std::exp2(std::ceil(std::log2(needed) * stepsToDouble) / stepsToDouble);
    const float texel = width / static_cast<float>(side);
    return {{std::round(region.center.x / texel) * texel, std::round(region.center.y / texel) * texel, region.center.z},
            {width, width, region.size.z}};
}

bool CastsShadow(const Renderer& renderer, const Camera& camera) {
    // The first material decides for the whole renderer, and one in a queue after the opaque ones
    // casts nothing.
    const Material* material = renderer.castsShadows ? renderer.MaterialFor(0) : nullptr;
    return material && material->GetRenderQueue() <= RenderQueue::lastOpaque && material->shader &&
           material->shader->GetActiveLod() >= 0 &&
           camera.Shows(renderer.GetObject().GetLayer(), renderer.GetTransform().GetPosition());
}

}  // namespace

ShadowMap::ShadowMap() {
    Shader& shader = Create<Shader>();
    shader.Load(depthOnlyShader, "the shadow shader", nullptr);
    depthOnly = Create<Material>(&shader);
}

ShadowMap::~ShadowMap() {
    // The shader is reached through the material, so it has to go first.
    Destroy(depthOnly->shader);
    Destroy(depthOnly);
}

bool ShadowMap::Draw(Pen& pen, const Camera& camera, const Bounds& receivers, int side, ViewUniforms& view) {
    // In this space z grows along the light, away from the sun, so what stands nearer the sun has
    // the smaller z.
    const Affine toSun = Affine::From({}, Inverse(Quat::LookRotation(-view.sunDirection)), Vec3::one);
    const Bounds covered = Steadied(SeenRegion(camera, receivers, toSun), side);

    // What casts a shadow may stand anywhere between the region and the sun.
    std::vector<Renderer*> casters;
    float nearest = covered.Min().z;
    for (Renderer* renderer : ActiveSet<Renderer>::All()) {
        if (!CastsShadow(*renderer, camera)) continue;
        const Bounds box = renderer->GetBounds().Mapped(toSun);
        // Positive on an axis where the boxes are apart: centers 10 apart with half widths 3 and 5
        // leave a gap of 2. On z only what lies wholly beyond the region is dropped, since
        // anything before it can cast into it.
        const Vec3 gap = Abs(box.center - covered.center) - box.Extents() - covered.Extents();
        if (gap.x > 0 || gap.y > 0 || box.Min().z > covered.Max().z) continue;
        casters.push_back(renderer);
        nearest = std::min(nearest, box.Min().z);
    }
    // Returns before touching OpenGL or `view`, so both are as the caller left them.
    if (casters.empty()) return false;

    // One unit more at either end of z keeps casters on the boundary from being clipped.
    const Bounds volume = Bounds::Between(ToVec3(ToVec2(covered.Min()), nearest - 1), covered.Max() + Vec3::forward);
    // Measured from the corner by the full size, this gives 0 to 1, as a texture lookup needs. The
    // projection below uses the center and half the size, for clip space's -1 to 1. With x from -8
    // to 8, a point at 4 becomes 0.75 here and 0.5 there.
    view.toShadowMap = Gl::Matrix(Inverse(Affine::From(volume.Min(), {}, volume.size)) * toSun);
    view.shadowTexel = volume.size.x / static_cast<float>(side);

    Bind(side);
    pen.Clear(true, false, {});
    pen.SetView({.viewProjection = Gl::Matrix(Inverse(Affine::From(volume.center, {}, volume.Extents())) * toSun)});
    for (Renderer* renderer : casters) {
        // Asks for the shape as the viewing camera gets it, not the sun, so that the shadow
        // matches what is seen.
        const Shape shape = renderer->GetShape(camera);
        if (!shape.geometry) continue;
        pen.Select(shape);
        pen.Draw({*depthOnly, shape.toWorld}, 0, shape.geometry->indices.size());
    }
    return true;
}

void ShadowMap::Bind(int side) {
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, side, side);
    // Storage, settings and attachment last until the side changes, so other frames skip them and
    // rely on the texture still being bound to its unit.
    if (std::exchange(allocatedSide, side) != side) {
        glActiveTexture(GL_TEXTURE0 + Program::shadowUnit);
        glBindTexture(GL_TEXTURE_2D, depths);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, side, side, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT,
                     nullptr);
        for (const auto& [setting, value] : {std::pair{GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE},
                                             {GL_TEXTURE_MIN_FILTER, GL_LINEAR},
                                             {GL_TEXTURE_MAG_FILTER, GL_LINEAR},
                                             {GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE},
                                             {GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE}})
            glTexParameteri(GL_TEXTURE_2D, setting, value);
        glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depths, 0);
        glActiveTexture(GL_TEXTURE0 + Program::shadowUnit + 1);  // So that nothing else is bound in the map's place.
    }
}

}  // namespace Engine
