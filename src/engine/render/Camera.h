#pragma once

#include <optional>

#include "engine/render/Frustum.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace Engine {

/// What a camera wipes before it draws.
enum class ClearMode { Sky, Color, Depth, Nothing };

/// A view along its object's forward axis; the object's scale has no effect.
///
/// Screen points are in pixels and viewport points run from 0 to 1, both from the bottom left. Their z is the distance
/// in front of the camera, in world units.
class Camera : public Component {
public:
    static constexpr std::string_view mainTag = "MainCamera";

    /// The oldest active camera whose object has `mainTag`; null when there is none.
    static Camera* Main();

    /// The active ones, by depth.
    static std::vector<Camera*> All();

    /// Of the target texture, or else of the screen.
    int GetPixelWidth() const;
    int GetPixelHeight() const;

    /// Width over height. It follows the pixels until it is set, and again after 0 is set.
    float GetAspect() const;
    void SetAspect(float value) { aspect = value; }

    Vec3 WorldToViewportPoint(Vec3 point) const;
    Vec3 WorldToScreenPoint(Vec3 point) const { return ViewportToScreenPoint(WorldToViewportPoint(point)); }
    Vec3 ViewportToWorldPoint(Vec3 point) const;
    Vec3 ScreenToWorldPoint(Vec3 point) const { return ViewportToWorldPoint(ScreenToViewportPoint(point)); }
    Vec3 ViewportToScreenPoint(Vec3 point) const;
    Vec3 ScreenToViewportPoint(Vec3 point) const;

    /// From the near plane.
    Ray ViewportPointToRay(Vec2 point) const;
    Ray ScreenPointToRay(Vec2 point) const { return ViewportPointToRay(ToVec2(ScreenToViewportPoint(ToVec3(point)))); }

    /// Half the width and height of the view, that far in front of the camera.
    Vec2 HalfSizeAt(float distance) const;

    Frustum GetFrustum() const;

    /// Whether the layer is in the mask, and the point within that layer's cull distance.
    bool Shows(int layer, Vec3 point) const;

    /// Draws once, now, even while it is disabled.
    void Render();

    bool orthographic = false;
    float fieldOfView = 60;      ///< From bottom to top, in degrees.
    float orthographicSize = 5;  ///< Half the height of the view.
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;

    float depth = 0;  ///< A camera of greater depth draws later.
    ClearMode clearMode = ClearMode::Sky;
    Color backgroundColor = Color::black;
    int cullingMask = Layers::everything;
    int eventMask = Layers::everything;     ///< The layers whose colliders hear of the pointer through this camera.
    std::vector<float> layerCullDistances;  ///< By layer; 0, or none, is the far plane.
    Ref<RenderTexture> targetTexture;

    // Only kept.
    bool useOcclusionCulling = false;
    bool rendersDepthTexture = false;

private:
    void OnEnable() override;
    void OnDisable() override;

    float aspect = 0;
};

}  // namespace Engine
