/*
 * Derives a rectangle and a local position from the parent's rectangle, the anchors, the pivot and
 * the offsets. Setters go through Set, which calls Follow on a change; Follow passes a changed
 * rectangle on to the children and requests a layout. A local position set directly is turned back
 * into an anchored one. The remaining methods convert between the screen and the rectangle's
 * plane.
 */
#include "engine/widgets/RectTransform.h"

#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Widget.h"

namespace Engine {

RectTransform& RectTransform::On(SceneObject& object) {
    RectTransform* own = Of(&object.GetTransform());
    return own ? *own : object.AddComponent<RectTransform>();
}

void RectTransform::Set(Vec2& field, Vec2 value) {
    if (!IsFinite(value)) return Log::Error("the rectangle given to {} is not finite", GetName());
    if (std::exchange(field, value) != value) Follow();
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    // The size goes first, because the next line reads the new sizeDelta. Offsets of (10, 10) and
    // (-10, -10) give a size delta of (-20, -20) and, with a centred pivot, a position of (0, 0).
    SetSizeDelta(max - min);
    SetAnchoredPosition(min + sizeDelta * pivot);
}

void RectTransform::Stretch() {
    SetAnchorMin({0, 0});
    SetAnchorMax({1, 1});
    SetOffsets({}, {});
}

// Without a parent rectangle the span is an empty one at the origin, so sizeDelta alone is the
// size.
Rect RectTransform::GetAnchorSpan() const {
    const RectTransform* outer = Of(GetParent());
    if (!outer) return {};
    const Vec2 min = outer->rect.Min() + outer->rect.Size() * anchorMin;
    const Vec2 size = outer->rect.Size() * (anchorMax - anchorMin);
    return {min.x, min.y, size.x, size.y};
}

void RectTransform::Follow() {
    const Rect span = GetAnchorSpan();
    const Vec2 size = span.Size() + sizeDelta;
    // Stored before the early return below, because the position can change while the rectangle,
    // measured from the pivot, stays the same.
    StoreLocalPosition(ToVec3(span.Min() + span.Size() * pivot + anchoredPosition, GetLocalPosition().z));

    const Rect now{-size.x * pivot.x, -size.y * pivot.y, size.x, size.y};
    if (std::exchange(rect, now) == now) return;
    for (Transform* child : Children())
        if (RectTransform* inner = Of(child)) inner->Follow();
    Widget::RequestLayoutOf(GetObject());
}

void RectTransform::OnLocalPositionSet() {
    const Rect span = GetAnchorSpan();
    // Solves the position formula in Follow for anchoredPosition, so that a later Follow keeps the
    // place that was set.
    anchoredPosition = ToVec2(GetLocalPosition()) - span.Min() - span.Size() * pivot;
}

void RectTransform::OnChildrenChanged() { Widget::RequestLayoutOf(GetObject()); }

void RectTransform::TellParent() const {
    if (GetParent()) Widget::RequestLayoutOf(GetParent()->GetObject());
}

std::array<Vec3, 4> RectTransform::GetWorldCorners() const {
    const Vec2 min = rect.Min(), max = rect.Max();
    return {TransformPoint({min.x, min.y}), TransformPoint({min.x, max.y}), TransformPoint({max.x, max.y}),
            TransformPoint({max.x, min.y})};
}

std::optional<Vec2> RectTransform::ScreenToLocal(Vec2 screenPoint, const Camera* camera) const {
    const Ray ray = camera ? camera->ScreenPointToRay(screenPoint) : Ray(ToVec3(screenPoint), Vec3::forward);
    const Affine& map = LocalToWorld();
    const Vec3 normal = Cross(map.x, map.y);
    const float approach = Dot(ray.direction, normal);
    // Zero when the ray runs along the plane, and also when an x or y scale of 0 leaves no normal.
    if (approach == 0) return std::nullopt;
    const float distance = Dot(map.origin - ray.origin, normal) / approach;
    if (camera && distance < 0) return std::nullopt;

    // Not the inverse map, which a z scale of 0 would spoil.
    const Vec3 offset = ray.GetPoint(distance) - map.origin;
    // The offset is a * map.x + b * map.y. Crossing it with one axis cancels that axis's share and
    // leaves the other factor times the normal, which works for skewed axes too.
    const Vec2 local = Vec2{Dot(Cross(offset, map.y), normal), Dot(Cross(map.x, offset), normal)} / Dot(normal, normal);
    return IsFinite(local) ? std::optional(local) : std::nullopt;
}

bool RectTransform::ContainsScreenPoint(Vec2 screenPoint, const Camera* camera) const {
    const auto local = ScreenToLocal(screenPoint, camera);
    return local && rect.Contains(*local);
}

Rect RectTransform::GetScreenRect(const Camera* camera) const {
    std::array<Vec3, 4> corners = GetWorldCorners();
    if (camera)
        for (Vec3& corner : corners) corner = camera->WorldToScreenPoint(corner);
    const Vec3 min = Min(Min(corners[0], corners[1]), Min(corners[2], corners[3]));
    const Vec3 max = Max(Max(corners[0], corners[1]), Max(corners[2], corners[3]));
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

}  // namespace Engine
