#pragma once

#include "engine/widgets/Scrollbar.h"

namespace Engine {

enum class ScrollMovement {
    Unrestricted,
    Elastic,  ///< Can be pulled past its ends, and springs back.
    Clamped,
};

/// Moves a content within a viewport, by drags, the wheel and scroll bars. It runs on unscaled time.
class ScrollView : public Widget, public PressHandler, public DragHandler, public WheelHandler {
public:
    /// 0 where the content's left (lower) edge meets the viewport's, 1 where the right (upper) edges meet.
    /// Setting it stops the glide along that axis.
    Vec2 GetNormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    float GetHorizontalPosition() const { return GetNormalizedPosition().x; }
    float GetVerticalPosition() const { return GetNormalizedPosition().y; }
    void SetHorizontalPosition(float position) { SetPositionAlong(&Vec2::x, position); }
    void SetVerticalPosition(float position) { SetPositionAlong(&Vec2::y, position); }

    void StopMovement() { velocity = {}; }

    void OnPointerDown(const PointerEvent&) override { StopMovement(); }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  ///< Its own rectangle when there is none.
    Ref<Scrollbar> horizontalScrollbar, verticalScrollbar;
    bool horizontal = true, vertical = true;
    ScrollMovement movement = ScrollMovement::Elastic;
    float elasticity = 0.1f;  ///< About the seconds that springing back takes.
    bool inertia = true;
    float decelerationRate = 0.135f;  ///< The share of the speed that is left after a second.
    float wheelStep = 40;             ///< Units for each notch.
    Vec2 velocity;

    /// With the normalised position, in the late phase of each frame in which the content has moved.
    WidgetEvent<Vec2> onValueChanged;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    using Axis = float Vec2::*;

    /// Where the content stands against the viewport.
    struct Extent {
        Vec2 view;      ///< The viewport's size.
        Vec2 range;     ///< By how much the content is larger; never negative.
        Vec2 scrolled;  ///< From the content's lower left corner to the viewport's.

        /// The move that brings the content back within its ends, once it has moved by `shift`.
        Vec2 Excess(Vec2 shift = {}) const;
    };

    void OnLateFrame() override;

    const RectTransform& GetViewport() const { return viewport ? *viewport : GetRectTransform(); }
    Extent Measure() const;
    void Shift(Vec2 by);
    void SetPositionAlong(Axis axis, float position);
    void Glide(float seconds);
    void Report();
    void Attach(Scrollbar* bar, Axis axis);

    bool dragging = false;
    Vec2 dragStart, contentAtDragStart;
    Vec2 lastScrolled, lastRange;
    bool reporting = false;  ///< While it sets the scroll bars, which must not set it in turn.
    std::vector<Ref<Scrollbar>> attachedBars;
};

}  // namespace Engine
