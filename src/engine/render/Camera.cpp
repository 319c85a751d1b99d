/*
 * Converts points between world, viewport and screen, and derives the rays and the frustum of a
 * view. `HalfSizeAt` gives the size of the view for both projections, and the conversions to and
 * from the world, the rays and the side planes are built on it. Screen points reach the world by
 * way of viewport points. Enabled cameras enter the `ActiveSet` that `Main` and `All` read.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/base/Device.h"
#include "engine/render/ActiveSet.h"
#include "engine/render/Graphics.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

// In degrees. At 180 the half angle would reach 90, where the tangent has no finite value, and at
// 0 the view would have no size.
constexpr float narrowestView = 1e-3f, widestView = 179;

Vec2 PixelSize(const Camera& camera) {
    return {static_cast<float>(camera.GetPixelWidth()), static_cast<float>(camera.GetPixelHeight())};
}

}  // namespace

Camera* Camera::Main() {
    for (Camera* camera : ActiveSet<Camera>::All())
        if (camera->GetObject().GetTag() == mainTag) return camera;
    return nullptr;
}

std::vector<Camera*> Camera::All() {
    std::vector<Camera*> cameras;
    // Inserting after equal depths keeps the oldest first among them: depths 0, 1, 0 come out as
    // first, third, second.
    for (Camera* camera : ActiveSet<Camera>::All())
        cameras.insert(std::ranges::upper_bound(cameras, camera->depth, {}, &Camera::depth), camera);
    return cameras;
}

int Camera::GetPixelWidth() const {
    return targetTexture ? targetTexture->GetWidth() : std::max(Device::Current().screenWidth, 1);
}

int Camera::GetPixelHeight() const {
    return targetTexture ? targetTexture->GetHeight() : std::max(Device::Current().screenHeight, 1);
}

float Camera::GetAspect() const {
    const Vec2 pixels = PixelSize(*this);
    return aspect > 0 ? aspect : pixels.x / pixels.y;
}

Vec2 Camera::HalfSizeAt(float distance) const {
    const float halfAngle = Clamp(fieldOfView, narrowestView, widestView) * degreesToRadians / 2;
    const float halfHeight = orthographic ? orthographicSize : distance * std::tan(halfAngle);
    return {halfHeight * GetAspect(), halfHeight};
}

Vec3 Camera::WorldToViewportPoint(Vec3 point) const {
    const Vec3 seen = Inverse(GetTransform().GetRotation()) * (point - GetTransform().GetPosition());
    const Vec2 half = HalfSizeAt(seen.z);
    // In perspective the view has no size at the eye's own depth, and the division below would
    // fail.
    if (half.x == 0 || half.y == 0) return {0, 0, seen.z};
    return {(seen.x / half.x + 1) / 2, (seen.y / half.y + 1) / 2, seen.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 point) const {
    // A viewport x of 0.75 becomes 0.5, halfway from the center to the right edge.
    const Vec2 across = (ToVec2(point) * 2 - Vec2{1, 1}) * HalfSizeAt(point.z);
    return GetTransform().GetPosition() + GetTransform().GetRotation() * ToVec3(across, point.z);
}

Vec3 Camera::ViewportToScreenPoint(Vec3 point) const { return ToVec3(ToVec2(point) * PixelSize(*this), point.z); }

Vec3 Camera::ScreenToViewportPoint(Vec3 point) const {
    const Vec2 pixels = PixelSize(*this);
    return {point.x / pixels.x, point.y / pixels.y, point.z};
}

Ray Camera::ViewportPointToRay(Vec2 point) const {
    // Orthographic rays all run straight forward; perspective ones lean by the half size at
    // distance 1.
    const Vec2 slope = orthographic ? Vec2{} : (point * 2 - Vec2{1, 1}) * HalfSizeAt(1);
    return {ViewportToWorldPoint(ToVec3(point, nearClipPlane)), GetTransform().GetRotation() * ToVec3(slope, 1)};
}

Frustum Camera::GetFrustum() const {
    const Quat rotation = GetTransform().GetRotation();
    const Vec3 position = GetTransform().GetPosition();
    const auto plane = [&](Vec3 inward, Vec3 point) {
        return Frustum::Plane{rotation * Normalized(inward), position + rotation * point};
    };
    // Perspective has size 0 at the eye and grows by `slope`; orthographic has its size at once
    // and a slope of 0, which makes opposite side planes parallel. So one set of planes serves
    // both.
    const Vec2 atEye = HalfSizeAt(0), slope = HalfSizeAt(1) - atEye;
    return {{plane({0, 0, 1}, {0, 0, nearClipPlane}), plane({0, 0, -1}, {0, 0, farClipPlane}),
             plane({1, 0, slope.x}, {-atEye.x, 0, 0}), plane({-1, 0, slope.x}, {atEye.x, 0, 0}),
             plane({0, 1, slope.y}, {0, -atEye.y, 0}), plane({0, -1, slope.y}, {0, atEye.y, 0})}};
}

bool Camera::Shows(int layer, Vec3 point) const {
    if (!(cullingMask & Layers::MaskOf(layer))) return false;
    // A layer past the end of the list has no limit. The distance is measured along the forward
    // axis, not straight to the point.
    const float limit = layer < std::ssize(layerCullDistances) ? layerCullDistances[layer] : 0;
    return limit <= 0 || Dot(point - GetTransform().GetPosition(), GetTransform().GetForward()) <= limit;
}

void Camera::Render() { Graphics::Render(*this); }

void Camera::OnEnable() {
    ActiveSet<Camera>::Add(*this);
    Graphics::Start();
}

void Camera::OnDisable() { ActiveSet<Camera>::Remove(*this); }

}  // namespace Engine
