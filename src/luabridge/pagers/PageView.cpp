/*
 * Turns a scroll view into pages by keeping a list of normalized positions, from 0 to 1, one for
 * each page. Creation finds the view and fills the list; the end of a drag picks an entry and
 * reports it, and the frame update glides there. A direct jump skips the glide but reports in the
 * same way.
 */
#include "luabridge/pagers/PageView.h"

#include "engine/base/Clock.h"
#include "engine/scene/SceneObject.h"

using namespace Engine;

namespace {

constexpr int fixedPageWidth = 1081;

/// A drag of less than one page in this many is undone.
constexpr float shortDragsPerPage = 6;

}  // namespace

const RectTransform& PageView::FindContent() {
    rect = GetObject().RequireComponent<ScrollView>();
    return *rect->content;
}

void PageView::CalculatePosList() {
    const float contentWidth = FindContent().GetRect().width;
    FillPosList(contentWidth - rect->GetRectTransform().GetRect().width);
}

void PageView::CalculatePagePosList() {
    // Three pages give a range of 2 * 1081 = 2162, without asking the content for its width.
    const int childCount = FindContent().GetChildCount(), range = (childCount - 1) * fixedPageWidth;
    Log::Info("{}==horizontalLength==childCoun=", childCount);
    Log::Info("{}==horizontalLength=totalLength=", range);
    FillPosList(static_cast<float>(range));
}

void PageView::FillPosList(float range) {
    const float viewWidth = rect->GetRectTransform().GetRect().width;
    // The ends are fixed at 0 and 1 and the rest spaced by the view's width. Four pages in a view
    // 1000 wide, with a range of 3000, give 0, 0.33, 0.67 and 1. A range of zero must not be
    // divided by.
    posList = {0};
    for (int i = 1; i < rect->content->GetChildCount() - 1; ++i)
        posList.push_back(range != 0 ? viewWidth * static_cast<float>(i) / range : 0);
    posList.push_back(1);
}

/// The list has two positions even for a single page.
int PageView::PageCount() const {
    // Children added after the list was filled do not count until it is filled again.
    if (posList.empty()) return 0;
    return Clamp(rect->content->GetChildCount(), 1, static_cast<int>(posList.size()));
}

void PageView::pageTo(int index) {
    if (index < 0 || index >= PageCount()) return Log::Warning("页码不存在");
    rect->SetHorizontalPosition(At(posList, index));
    SetPageIndex(index);
}

void PageView::SetPageIndex(int index) {
    if (OnPageChanged) OnPageChanged(index);
    if (luaPageChanged) luaPageChanged(index);
}

void PageView::OnBeginDrag(const PointerEvent&) {
    isDrag = true;
    startDragHorizontal = rect->GetHorizontalPosition();
}

void PageView::OnEndDrag(const PointerEvent&) {
    const float position = rect->GetHorizontalPosition();
    // A release beyond either end chooses no page and starts no glide.
    if (position >= 0 && position <= 1) {
        const int page = ChoosePage(position);
        const float target = At(posList, page);
        SetPageIndex(page);
        targethorizontal = target;
        startTime = 0;
        stopMove = false;
    }
    isDrag = false;
}

int PageView::ChoosePage(float position) const {
    const float moved = position - startDragHorizontal;
    // Without movement the drag counts as backward and short, which would add one below and turn
    // to the second page.
    if (position == 0 && moved == 0) return 0;
    const bool forward = moved > 0;
    const int count = static_cast<int>(posList.size());
    const auto distance = [&](int page) { return std::abs(At(posList, page) - position); };

    int best = 0;
    for (int page = 1; page < count; ++page) {
        const bool ahead = forward ? At(posList, page) > position : At(posList, page) < position;
        if (ahead && distance(page) < distance(best)) best = page;
    }
    // Page 0 is the first candidate and may be nearer than the page ahead: a drag from 0 to 0.1
    // with pages at 0 and 0.33 leaves `best` at 0, though page 1 is meant.
    if (forward && best == 0) best = position == 1 ? count - 1 : 1;
    // With four positions the limit is 1 / 24, about 0.042. A drag from 0.33 to 0.36 first finds
    // page 2 and is put back to page 1.
    if (std::abs(moved) < 1 / (shortDragsPerPage * static_cast<float>(count))) best += forward ? -1 : 1;
    return Clamp(best, 0, PageCount() - 1);
}

void PageView::OnFrame() {
    if (isDrag || stopMove) return;
    startTime += Clock::DeltaTime();
    const float t = startTime * smooting;
    stopMove = t >= 1;
    // Interpolates from the position already reached, not from the glide's start, so `t` is the
    // share of the remaining way taken in this frame.
    rect->SetHorizontalPosition(Lerp(rect->GetHorizontalPosition(), targethorizontal, t));
}
