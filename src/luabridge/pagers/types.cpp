/*
 * Registers the two kinds of pager and the two scroll views that work beside them, so that content
 * and scripts can reach them by name. Tunable values are marked both `Authored` and `Scripted`,
 * while callbacks are registered without those flags or through setter methods.
 */
#include "engine/types/Describer.h"
#include "luabridge/pagers/MyScrollRect.h"
#include "luabridge/pagers/MyScrollRectEx.h"
#include "luabridge/pagers/PageView.h"

using namespace Engine;

void DescribePagerTypes(Types& types) {
    constexpr auto both = Authored | Scripted;

    // `PageView` does not declare `OnPointerDown` and `OnPointerUp` itself. A pointer to an
    // inherited member has the base class's type, whereas the lambdas take a `PageView`
    // explicitly.
    types.Component<PageView>("PageView")
        .Field<&PageView::OnPageChanged>("OnPageChanged")
        .Field<&PageView::smooting>("smooting", both)
        .Field<&PageView::sensitivity>("sensitivity", both)
        .Field<&PageView::luaPageChanged>("luaPageChanged")
        .Field<&PageView::luaPageChangedCurrentIndex>("luaPageChangedCurrentIndex")
        .Method<&PageView::pageTo>("pageTo")
        .Method<&PageView::CalculatePosList>("CalculatePosList")
        .Method<&PageView::CalculatePagePosList>("CalculatePagePosList")
        .Method<&PageView::OnBeginDrag>("OnBeginDrag")
        .Method<&PageView::OnEndDrag>("OnEndDrag")
        .Method<[](PageView& self, const PointerEvent& event) { self.OnPointerDown(event); }>("OnPointerDown")
        .Method<[](PageView& self, const PointerEvent& event) { self.OnPointerUp(event); }>("OnPointerUp")
        .Method<&PageView::GetIsDrag>("GetIsDrag")
        .Method<&PageView::SetLuaPageChanged>("SetLuaPageChanged");

    using Pager = ScrollViewPage;
    // Scripts need `CalculatePagePosList` here, because this pager, unlike `PageView`, does not
    // fill its list at creation.
    types.Component<Pager>("ScrollViewPage")
        .Field<&Pager::inertiaVelocityCurve>("inertiaVelocityCurve", both)
        .Field<&Pager::immediatePageSpeed>("immediatePageSpeed", both)
        .Method<&Pager::CalculatePagePosList>("CalculatePagePosList")
        .Method<&Pager::SetPageIndex>("SetPageIndex")
        .Method<&Pager::SetHorizontalNormalizedPosition>("SetHorizontalNormalizedPosition")
        .Method<&Pager::OnBeginDrag>("OnBeginDrag")
        .Method<&Pager::OnDrag>("OnDrag")
        .Method<&Pager::OnEndDrag>("OnEndDrag")
        .Method<&Pager::SetOnStartDrag>("SetOnStartDrag")
        .Method<&Pager::SetOnDrag>("SetOnDrag")
        .Method<&Pager::SetOnEndDrag>("SetOnEndDrag")
        .Method<&Pager::SetLuaPageChanged>("SetLuaPageChanged")
        .Method<&Pager::SetStartPageChange>("SetStartPageChange")
        .Method<&Pager::SetPageScroll>("SetPageScroll");
    // Adds no members of its own. The drag methods registered for the base are virtual, so a call
    // through them on this type still runs its versions without pads.
    types.Component<ScrollViewPageEx, Pager>("ScrollViewPageEx");

    // A pager given by the content takes precedence over the search made at creation.
    types.Component<MyScrollRect, ScrollView>("MyScrollRect")
        .Unlisted()
        .Field<&MyScrollRect::upperScroll>("upperScroll", Authored);
    // The registered callback method listens to the horizontal scroll bar, not to the wheel.
    types.Component<MyScrollRectEx, ScrollView>("MyScrollRectEx")
        .Method<&MyScrollRectEx::RegisterOnScrollCallBack>("RegisterOnScrollCallBack")
        .Method<&MyScrollRectEx::OnScroll>("OnScroll");
}
