/*
 * Scrolls by changing the content's anchored position. Drag, wheel and glide each work out a
 * shift, use Excess from a fresh Measure to respect the ends, and apply it through Shift. A drag
 * builds up velocity in OnLateFrame, and Glide spends it afterwards. Each late frame flushes the
 * layouts, moves the content and then reports, so the scroll bars get the position after the move.
 */
#include "engine/widgets/ScrollView.h"

#include <algorithm>

#include "engine/base/Clock.h"
#include "engine/base/ScopeExit.h"

namespace Engine {
namespace {

constexpr std::array axes{&Vec2::x, &Vec2::y};

/// Units a second below which a glide is over.
constexpr float restingSpeed = 1;

/// Distances below this are rounding.
constexpr float tolerance = 0.01f;

/// How far the content follows a pull past its end: ever less, and never further than the viewport's size.
float Stretch(float pull, float viewSize) {
    constexpr float give = 0.55f;
    // For a viewport of 100, a pull of 100 gives about 35 and a pull of 30 about 14. An empty
    // viewport gives 0 rather than a division by zero.
    return viewSize > 0 ? std::copysign((1 - 1 / (std::abs(pull) * give / viewSize + 1)) * viewSize, pull) : 0;
}

}  // namespace

// Moving the content right or up lowers `scrolled`, hence the minus. With a range of 100 and 20
// scrolled, a shift of 50 leads to -30, so the excess is -30 and adding it to the shift stops
// exactly at the end.
Vec2 ScrollView::Extent::Excess(Vec2 shift) const {
    const Vec2 moved = scrolled - shift;
    return moved - Vec2{Clamp(moved.x, 0.0f, range.x), Clamp(moved.y, 0.0f, range.y)};
}

ScrollView::Extent ScrollView::Measure() const {
    if (!content) return {};
    const RectTransform& view = GetViewport();
    const Rect own = content->GetRect();
    const auto inView = [&](Vec2 corner) {
        // In the usual case, without the rounding of a trip through world space.
        if (content->GetParent() != &view) return view.InverseTransformPoint(content->TransformPoint(ToVec3(corner)));
        return content->GetLocalPosition() + ToVec3(corner) * content->GetLocalScale();
    };
    // A negative scale or a rotation can swap the corners, so the size takes the absolute
    // difference and the position the smaller values.
    const Vec3 first = inView(own.Min()), last = inView(own.Max());
    const Vec2 size = ToVec2(Abs(last - first));

    // A content smaller than the viewport counts as just filling it, about its pivot.
    Extent extent{.view = view.GetRect().Size()};
    const Vec2 lack{std::max(extent.view.x - size.x, 0.0f), std::max(extent.view.y - size.y, 0.0f)};
    extent.range = {std::max(size.x - extent.view.x, 0.0f), std::max(size.y - extent.view.y, 0.0f)};
    // A centred content of 60 in a viewport of 100 starts 20 inside it, which gives -20; half of
    // the 40 it lacks brings that to 0, so it counts as at rest.
    extent.scrolled = view.GetRect().Min() - ToVec2(Min(first, last)) + lack * content->GetPivot();
    return extent;
}

Vec2 ScrollView::GetNormalizedPosition() const {
    const Extent extent = Measure();
    Vec2 position;
    for (const Axis axis : axes) {
        // At either end the answer is exact, whatever the rounding.
        const float scrolled = extent.scrolled.*axis, range = extent.range.*axis;
        // Otherwise the position stays 0, which also avoids dividing by a range close to 0.
        if (range > tolerance && std::abs(scrolled) > tolerance)
            position.*axis = std::abs(scrolled - range) > tolerance ? scrolled / range : 1;
    }
    return position;
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    for (const Axis axis : axes) SetPositionAlong(axis, position.*axis);
}

void ScrollView::SetPositionAlong(Axis axis, float position) {
    if (!content) return;
    // Pending layouts may change the sizes that Measure reads, so they come first.
    FlushLayouts();
    const Extent extent = Measure();
    Vec2 shift;
    // With a range of 200 and 50 scrolled, a position of 0.5 gives -50: the content moves back and
    // 100 are scrolled. This bypasses Shift, so it works along an axis that users cannot scroll.
    shift.*axis = extent.scrolled.*axis - position * extent.range.*axis;
    velocity.*axis = 0;
    if (content) content->SetAnchoredPosition(content->GetAnchoredPosition() + shift);
}

// Drops the axes that are switched off, so callers need not check them. The content must be set.
void ScrollView::Shift(Vec2 by) {
    content->SetAnchoredPosition(content->GetAnchoredPosition() + Vec2{horizontal ? by.x : 0, vertical ? by.y : 0});
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    const auto local = GetViewport().ScreenToLocal(event.position, event.pressCamera);
    if (!content || !local || !IsActive()) return;
    dragging = true;
    dragStart = *local;
    contentAtDragStart = content->GetAnchoredPosition();
    StopMovement();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const auto local = GetViewport().ScreenToLocal(event.position, event.pressCamera);
    if (!content || !local || !dragging) return;
    // Measured from the start of the drag rather than summed up from steps, so that the damping of
    // earlier events does not accumulate.
    Vec2 shift = contentAtDragStart + *local - dragStart - content->GetAnchoredPosition();
    const Extent extent = Measure();
    const Vec2 excess = extent.Excess(shift);
    // First stops the content at its end; an elastic one then goes past it by the damped distance.
    // An overshoot of 30 in a viewport of 100 becomes about 14.
    if (movement != ScrollMovement::Unrestricted) shift += excess;
    if (movement == ScrollMovement::Elastic)
        for (const Axis axis : axes) shift.*axis -= Stretch(excess.*axis, extent.view.*axis);
    Shift(shift);
}

void ScrollView::OnEndDrag(const PointerEvent&) { dragging = false; }

void ScrollView::OnScroll(const PointerEvent& event) {
    if (!content) return;
    // The wheel moves along y if that is allowed, and along x only otherwise. A notch away from
    // the user lowers the content and shows what is above.
    const Vec2 shift = vertical ? Vec2{0, -event.wheel * wheelStep} : Vec2{event.wheel * wheelStep, 0};
    StopMovement();
    Shift(movement == ScrollMovement::Unrestricted ? shift : shift + Measure().Excess(shift));
}

void ScrollView::OnEnable() {
    // Starting from the present place keeps the enabling itself from being reported as a move.
    const Extent extent = Measure();
    lastScrolled = extent.scrolled;
    lastRange = {-1, -1};  // The first frame sets the scroll bars.
}

void ScrollView::OnDisable() {
    dragging = false;
    StopMovement();
}

void ScrollView::OnLateFrame() {
    FlushLayouts();
    if (!content) return;
    // Repeated each frame because the scroll bars are public fields that can be replaced at any
    // time.
    Attach(horizontalScrollbar, &Vec2::x);
    Attach(verticalScrollbar, &Vec2::y);

    const float seconds = Clock::UnscaledDeltaTime();
    constexpr float speedSmoothing = 10;
    if (seconds > 0 && !dragging) Glide(seconds);
    // Must run before Report, which overwrites lastScrolled. The blend evens out jerky drags: a
    // frame of 0.02 seconds takes over a fifth of the new speed.
    if (seconds > 0 && dragging && inertia)
        velocity = Lerp(velocity, (lastScrolled - Measure().scrolled) / seconds, seconds * speedSmoothing);
    Report();
}

void ScrollView::Glide(float seconds) {
    const Extent extent = Measure();
    const Vec2 excess = movement == ScrollMovement::Unrestricted ? Vec2{} : extent.Excess();
    Vec2 shift;
    for (const Axis axis : axes) {
        float& speed = velocity.*axis;
        const bool outside = std::abs(excess.*axis) > tolerance;
        if (movement == ScrollMovement::Elastic && outside) {
            shift.*axis = SmoothDamp(0, excess.*axis, speed, elasticity, seconds);
            continue;
        }
        // The power makes the slowing independent of the frame rate: at a rate of 0.135, a speed
        // of 100 is 13.5 after a second, however many frames that took.
        speed = inertia ? speed * std::pow(Clamp01(decelerationRate), seconds) : 0;
        // Written as a negation so that a speed that is not a number also becomes 0.
        if (!(std::abs(speed) >= restingSpeed)) speed = 0;
        shift.*axis = speed * seconds;
        if (const float over = extent.Excess(shift).*axis;
            movement == ScrollMovement::Clamped && std::abs(over) > tolerance) {
            shift.*axis += over;
            speed = 0;
        }
    }
    Shift(shift);
}

void ScrollView::Report() {
    const Extent extent = Measure();
    const bool moved = Distance(lastScrolled, extent.scrolled) > tolerance;
    // A changed range alone still updates the scroll bars, but does not call onValueChanged.
    if (!moved && lastRange == extent.range) return;
    lastScrolled = extent.scrolled;
    lastRange = extent.range;

    const Vec2 position = GetNormalizedPosition();
    const auto show = [&](Scrollbar* bar, Axis axis) {
        if (!bar) return;
        reporting = true;
        // Resets the flag even if a listener of the bar throws; left set, it would make the bars
        // unable to move the content.
        const ScopeExit done([this] { reporting = false; });
        // A viewport of 100 with a range of 300 shows a quarter of the content, so the size is
        // 0.25.
        bar->SetSize(InverseLerp(0, extent.view.*axis + extent.range.*axis, extent.view.*axis));
        bar->SetValue(position.*axis);
    };
    show(horizontalScrollbar, &Vec2::x);
    show(verticalScrollbar, &Vec2::y);
    if (moved) onValueChanged(position);
}

void ScrollView::Attach(Scrollbar* bar, Axis axis) {
    // The list ensures that a bar gets one listener, although this runs every frame.
    if (!bar || std::ranges::find(attachedBars, bar, &Ref<Scrollbar>::Get) != attachedBars.end()) return;
    attachedBars.emplace_back(bar);
    bar->onValueChanged.Add([self = Ref(*this), source = Ref(*bar), axis](float position) {
        if (!self || self->reporting) return;
        // A bar that has been replaced keeps its listener, but no longer matches the field and so
        // has no effect.
        if (source == (axis == &Vec2::x ? self->horizontalScrollbar : self->verticalScrollbar))
            self->SetPositionAlong(axis, position);
    });
}

}  // namespace Engine
