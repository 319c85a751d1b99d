/*
 * Pages a scroll view through a list of normalized positions that centre the entries. The list has
 * to be calculated first, since drags and page changes do nothing while it is empty. A drag moves
 * the view between the current entry and its neighbour, its end chooses an entry, and
 * `SetPageIndex` starts the move that the frame update carries out. While such a move runs, the
 * start and the end of a drag are ignored. Script callbacks are told of each stage.
 */
#include "luabridge/pagers/ScrollViewPage.h"

#include <algorithm>

#include "engine/base/Clock.h"
#include "engine/base/Device.h"
#include "engine/scene/SceneObject.h"

using namespace Engine;

ScrollView& ScrollViewPage::View() {
    if (!rect) rect = GetObject().RequireComponent<ScrollView>();
    return *rect;
}

void ScrollViewPage::CalculatePagePosList() {
    // The widths read below must come from a finished layout.
    Widget::FlushLayouts();
    const float viewWidth = View().GetRectTransform().GetRect().width;
    std::vector<float> widths;
    // Starting at minus the view's width makes the sum the distance the content can scroll.
    float totalLength = -viewWidth;
    for (Transform* child : View().content->Children())
        if (child->GetObject().IsActiveSelf())
            totalLength += widths.emplace_back(Require(RectTransform::Of(child), "a page's rectangle").GetRect().width);

    posList.clear();
    float start = 0;
    for (const float width : widths) {
        // For a view 1000 wide and entries of 300, 600, 600 and 300, the distance is 800. The
        // offsets -350, 100, 700 and 1150 become 0, 0.125, 0.875 and 1.
        const float offset = start + width / 2 - viewWidth / 2;
        posList.push_back(offset > 0 && totalLength != 0 ? std::min(offset / totalLength, 1.0f) : 0);
        start += width;
    }
    // The list may have become shorter than the current index.
    curShowIndex = Clamp(curShowIndex, 0, std::max(Count() - 1, 0));
}

void ScrollViewPage::SetPageIndex(int index, bool isAni) {
    if (index < 0 || index >= Count()) return;
    curShowIndex = index;
    targethorizontal = At(posList, index);
    starthorizontal = isAni ? View().GetHorizontalPosition() : targethorizontal;
    // Without animation the time already stands at the curve's end and the start equals the
    // target, so the next frame finishes the move.
    startTime = isAni ? 0 : inertiaVelocityCurve.Duration();
    isScrolling = true;
    if (const Script::Function& report = isAni ? luaStartPageChange : luaPageChanged) report(index);
}

void ScrollViewPage::OnFrame() {
    if (!isScrolling) return;
    // Unscaled time keeps pages moving while the game's time is slowed or stopped.
    startTime += Clock::UnscaledDeltaTime();
    isScrolling = startTime < inertiaVelocityCurve.Duration();
    const float progress = inertiaVelocityCurve.keys.empty() ? 1 : inertiaVelocityCurve.Evaluate(startTime);
    View().SetHorizontalPosition(Lerp(starthorizontal, targethorizontal, progress));
    if (isScrolling) {
        if (luaPageScroll) luaPageScroll(View().GetHorizontalPosition(), curShowIndex);
    } else if (luaPageChanged) {
        // `isScrolling` is already false, so the handler can start another move from here.
        luaPageChanged(curShowIndex);
    }
}

void ScrollViewPage::OnBeginDrag(const PointerEvent& event) {
    if (isScrolling || posList.empty()) return;
    startCursorPosition = event.position;
    startDragTime = Clock::Time();
    if (luaOnStartDrag) luaOnStartDrag();
}

void ScrollViewPage::FollowDrag(const PointerEvent& event, int pads) {
    if (posList.empty()) return;
    // Kept for `ChoosePage`, which measures the last step from here to the release.
    lastCursorPosition = event.position;
    const float travel = event.position.x - startCursorPosition.x;
    const float overhang = 1 / static_cast<float>(Count());
    const float target = travel >= 0
                             ? (curShowIndex > pads ? At(posList, curShowIndex - 1) : -overhang)
                             : (curShowIndex < Count() - 1 - pads ? At(posList, curShowIndex + 1) : 1 + overhang);

    const float halfScreen = static_cast<float>(Device::Current().screenWidth) / 2;
    // Half a screen of travel reaches the neighbour. On a screen 1000 wide, dragging 250 to the
    // right from an entry at 0.5 goes halfway to the previous one at 0.25, to 0.375. At the
    // outermost page the target lies beyond the end instead.
    const float position = Lerp(At(posList, curShowIndex), target, InverseLerp(0, halfScreen, std::abs(travel)));
    View().SetHorizontalPosition(position);
    if (luaOnDrag) luaOnDrag(position);
}

void ScrollViewPage::OnEndDrag(const PointerEvent& event) {
    if (ChoosePage(event, 1)) SetPageIndex(curShowIndex, true);
}

bool ScrollViewPage::ChoosePage(const PointerEvent& event, int pads) {
    if (isScrolling || posList.empty()) return false;
    const int last = Count() - 1;

    // The speed is the last step alone, over the time of the whole drag.
    const float step = event.position.x - lastCursorPosition.x;
    // After a drag of 0.2 seconds at the default speed the limit is 20 pixels, so a last step of
    // 30 turns a page; after 0.5 seconds the limit is 50 and the nearest entry wins. The outer
    // clamp keeps the index in the list when there are too few entries for the pads.
    if (std::abs(step) <= immediatePageSpeed * (Clock::Time() - startDragTime))
        curShowIndex = Clamp(Clamp(NearestEntry(), pads, last - pads), 0, last);
    else if (step > 0 && curShowIndex > pads)
        --curShowIndex;
    else if (step <= 0 && curShowIndex < last - pads)
        ++curShowIndex;

    if (luaEndDrag) luaEndDrag(curShowIndex, true);
    return true;
}

int ScrollViewPage::NearestEntry() {
    const float position = View().GetHorizontalPosition();
    // The list must not be empty, which `ChoosePage` has checked. Of two entries equally near, the
    // earlier is taken.
    const auto nearest = std::ranges::min_element(posList, {}, [&](float entry) { return std::abs(entry - position); });
    return static_cast<int>(nearest - posList.begin());
}
