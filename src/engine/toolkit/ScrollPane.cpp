/*
 * Moves a content rectangle anchored to the view's top left corner, and reports the movement with
 * the container on the same object. The value listener marks movement and raises onScroll; OnFrame
 * clears the mark and raises onScrollEnd in the first frame with neither movement nor a drag.
 * SetScrollPosition fits the content first, since its limits come from the content's size.
 */
#include "engine/toolkit/ScrollPane.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/toolkit/Container.h"

namespace Engine::Toolkit {

Container& ScrollPane::GetOwner() const { return GetObject().RequireComponent<Container>(); }

void ScrollPane::OnAttach() {
    ScrollView::OnAttach();
    constexpr Vec2 topLeft{0, 1};
    content = RectTransform::On(SceneObject::Create("Content", &GetTransform()));
    content->SetAnchorMin(topLeft);
    content->SetAnchorMax(topLeft);
    content->SetPivot(topLeft);
    content->SetAnchoredPosition({});
    content->SetSize(GetRectTransform().GetRect().Size());
    onValueChanged.Add([this](Vec2) {
        if (std::exchange(reported, GetScrollPosition()) == GetScrollPosition()) return;  // Only resized.
        moved = underWay = true;
        Emit(onScroll, GetOwner());
    });
}

void ScrollPane::SetScrollPosition(Vec2 position) {
    FlushLayouts();
    FitContent();
    StopMovement();
    // Not negative, as FitContent starts from the view's size. Content 1000 high in a view of 400
    // leaves 600, so a position of 900 becomes 600.
    const Vec2 range = GetContentSize() - GetRectTransform().GetRect().Size();
    content->SetAnchoredPosition({-Clamp(position.x, 0.0f, range.x), Clamp(position.y, 0.0f, range.y)});
}

void ScrollPane::FitContent() {
    Vec2 size = GetRectTransform().GetRect().Size();
    for (const Element* child : GetOwner().Children()) {
        if (!child->IsVisible()) continue;
        const Vec2 end = child->GetOffset() + child->GetOwnSize();
        if (horizontal) size.x = std::max(size.x, end.x);
        if (vertical) size.y = std::max(size.y, end.y);
    }
    content->SetSize(size);
}

void ScrollPane::OnBeginDrag(const PointerEvent& event) {
    held = true;
    ScrollView::OnBeginDrag(event);
}

void ScrollPane::OnEndDrag(const PointerEvent& event) {
    held = false;
    ScrollView::OnEndDrag(event);
}

void ScrollPane::OnDisable() {
    // A drag cut short here would otherwise hold back onScrollEnd.
    held = false;
    ScrollView::OnDisable();
}

void ScrollPane::OnFrame() {
    // The exchange comes first so that the mark is cleared during a drag too.
    if (std::exchange(moved, false) || held) return;
    if (std::exchange(underWay, false)) Emit(onScrollEnd, GetOwner());
}

}  // namespace Engine::Toolkit
