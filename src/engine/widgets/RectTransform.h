#pragma once

#include <array>
#include <optional>

#include "engine/math/Shapes.h"
#include "engine/scene/Transform.h"

namespace Engine {

class Camera;

/// A transform with a rectangle, which hangs from two anchor points in its parent's rectangle.
/// Anchors and pivot run from (0, 0) at the bottom left to (1, 1). A value that is not finite is refused.
class RectTransform final : public Transform {
public:
    /// Null for a plain transform, and for null.
    static RectTransform* Of(Transform* transform) {
        return transform && typeid(*transform) == typeid(RectTransform) ? static_cast<RectTransform*>(transform)
                                                                        : nullptr;
    }

    /// The object's own, which takes the place of a plain transform.
    static RectTransform& On(SceneObject& object);

    Vec2 GetAnchorMin() const { return anchorMin; }
    Vec2 GetAnchorMax() const { return anchorMax; }
    Vec2 GetPivot() const { return pivot; }
    void SetAnchorMin(Vec2 value) { Set(anchorMin, value); }
    void SetAnchorMax(Vec2 value) { Set(anchorMax, value); }
    void SetPivot(Vec2 value) { Set(pivot, value); }

    /// Of the pivot, from its counterpart between the anchors.
    Vec2 GetAnchoredPosition() const { return anchoredPosition; }
    void SetAnchoredPosition(Vec2 value) { Set(anchoredPosition, value); }

    /// How much larger it is than the span of its anchors: its size, when they are one point.
    Vec2 GetSizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vec2 value) { Set(sizeDelta, value); }

    /// From the lower anchor to the lower left corner, and from the upper anchor to the upper right one.
    Vec2 GetOffsetMin() const { return anchoredPosition - sizeDelta * pivot; }
    Vec2 GetOffsetMax() const { return GetOffsetMin() + sizeDelta; }
    void SetOffsetMin(Vec2 value) { SetOffsets(value, GetOffsetMax()); }
    void SetOffsetMax(Vec2 value) { SetOffsets(GetOffsetMin(), value); }

    /// In its own space, whose origin is the pivot.
    Rect GetRect() const { return rect; }

    /// Whatever the anchors are.
    void SetSize(Vec2 size) { SetSizeDelta(sizeDelta + size - rect.Size()); }

    /// Covers its parent's rectangle, now and when that changes.
    void Stretch();

    /// Bottom left, top left, top right, bottom right.
    std::array<Vec3, 4> GetWorldCorners() const;

    // Without a camera, world units are screen pixels, as on an overlay canvas.

    /// Where a screen point meets the rectangle's plane; none when it is edge on or behind the camera.
    std::optional<Vec2> ScreenToLocal(Vec2 screenPoint, const Camera* camera) const;
    bool ContainsScreenPoint(Vec2 screenPoint, const Camera* camera) const;

    /// The upright rectangle around it on the screen.
    Rect GetScreenRect(const Camera* camera) const;

private:
    void OnLocalPositionSet() override;
    void OnParentSet() override { Follow(); }
    void OnChildrenChanged() override;
    void OnEnable() override { TellParent(); }
    void OnDisable() override { TellParent(); }

    void Set(Vec2& field, Vec2 value);
    void SetOffsets(Vec2 min, Vec2 max);
    void TellParent() const;
    Rect GetAnchorSpan() const;

    /// Works out the rectangle and the position anew, and those of the children if need be.
    void Follow();

    Vec2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f}, pivot{0.5f, 0.5f};
    Vec2 anchoredPosition;
    Vec2 sizeDelta{100, 100};
    Rect rect{-50, -50, 100, 100};
};

}  // namespace Engine
