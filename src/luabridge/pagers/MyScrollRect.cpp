/*
 * Sends each drag either to the scroll view itself or to the pager above it, by comparing the
 * drag's first direction with the view's own axis.
 */
#include "luabridge/pagers/MyScrollRect.h"

#include "engine/scene/SceneObject.h"

using namespace Engine;

void MyScrollRect::OnCreate() {
    // The search starts at the parent, and a pager that is already set is kept.
    if (const Transform* parent = GetTransform().GetParent(); parent && !upperScroll)
        upperScroll = parent->GetObject().GetComponentInParent<ScrollViewPageEx>();
    if (!upperScroll) Log::Error("MyScrollRect中 parent为空");
    if (horizontal && vertical) {
        vertical = false;
        Log::Warning("不能同时选择Horizontal和Vertical,同时选择时默认仅Horizontal");
    }
    dir = horizontal ? Direction::Horizontal : Direction::Vertical;
}

void MyScrollRect::OnBeginDrag(const PointerEvent& event) {
    // Decided only here, so a drag that bends later stays with its first receiver. Equal movement
    // on both axes counts as vertical.
    dragDir = std::abs(event.delta.x) > std::abs(event.delta.y) ? Direction::Horizontal : Direction::Vertical;
    HandsOver() ? upperScroll->OnBeginDrag(event) : ScrollView::OnBeginDrag(event);
}

void MyScrollRect::OnDrag(const PointerEvent& event) {
    HandsOver() ? upperScroll->OnDrag(event) : ScrollView::OnDrag(event);
}

void MyScrollRect::OnEndDrag(const PointerEvent& event) {
    HandsOver() ? upperScroll->OnEndDrag(event) : ScrollView::OnEndDrag(event);
}
