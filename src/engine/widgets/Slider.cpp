/*
 * Turns a pointer position into a value, and the value into anchors for the fill and the handle.
 * StoreValue keeps the range, and SetValue adds the event.
 */
#include "engine/widgets/Slider.h"

namespace Engine {

void Slider::SetValue(float wanted) {
    if (StoreValue(wanted)) onValueChanged(value);
}

bool Slider::StoreValue(float wanted) {
    // Clamping comes last, so a fractional bound wins over rounding: in a range up to 2.5, 2.6
    // rounds to 3 and ends as 2.5.
    wanted = Clamp(wholeNumbers ? std::nearbyint(wanted) : wanted, minValue, maxValue);
    if (std::isnan(wanted) || std::exchange(value, wanted) == wanted) return false;
    ShowValue();
    return true;
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    const RectTransform* moved = handle ? handle : fill;
    const RectTransform* track = moved ? RectTransform::Of(moved->GetParent()) : nullptr;
    if (!track) track = &GetRectTransform();
    const auto local = track->ScreenToLocal(event.position, event.pressCamera);
    if (!local || !TakesInput()) return;

    const Rect box = track->GetRect();
    const float along =
        vertical ? InverseLerp(box.y, box.Max().y, local->y) : InverseLerp(box.x, box.Max().x, local->x);
    // The handle's centre stays half a handle from either end. With a share of 0.2, 0.1 along the
    // track gives the minimum and 0.9 the maximum.
    const float margin = GetHandleShare() / 2;
    SetValue(Lerp(minValue, maxValue, InverseLerp(margin, 1 - margin, along)));
}

void Slider::OnEnable() {
    Control::OnEnable();
    StoreValue(value);
    // StoreValue skips this when the value is unchanged.
    ShowValue();
}

void Slider::ShowValue() const {
    const auto span = [this](RectTransform* part, float from, float to) {
        if (!part) return;
        part->SetAnchorMin(vertical ? Vec2{0, from} : Vec2{from, 0});
        part->SetAnchorMax(vertical ? Vec2{1, to} : Vec2{to, 1});
    };
    const float share = GetHandleShare(), start = GetNormalizedValue() * (1 - share);
    span(fill, 0, GetNormalizedValue());
    span(handle, start, start + share);
}

}  // namespace Engine
