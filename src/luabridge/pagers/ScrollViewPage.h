#pragma once

#include "engine/math/Curve.h"
#include "engine/widgets/ScrollView.h"
#include "script/Value.h"

/// Makes the scroll view on its object page: a fast drag turns one page, a slow one takes the nearest, and the view
/// then moves there along a curve. The first and the last entry are pads, on which a drag never comes to rest.
class ScrollViewPage : public Engine::Component, public Engine::DragHandler {
public:
    /// One entry for each active child of the content, which centres it. Drags are ignored until this has run.
    void CalculatePagePosList();

    /// Nothing for an index out of range. Without `isAni` the page is reported now, and again when the view has
    /// jumped there in the next frame.
    void SetPageIndex(int index, bool isAni);

    void SetHorizontalNormalizedPosition(float position) { View().SetHorizontalPosition(position); }

    void SetOnStartDrag(Script::Function function) { luaOnStartDrag = std::move(function); }
    void SetOnDrag(Script::Function function) { luaOnDrag = std::move(function); }
    void SetOnEndDrag(Script::Function function) { luaEndDrag = std::move(function); }
    void SetLuaPageChanged(Script::Function function) { luaPageChanged = std::move(function); }
    void SetStartPageChange(Script::Function function) { luaStartPageChange = std::move(function); }
    void SetPageScroll(Script::Function function) { luaPageScroll = std::move(function); }

    void OnBeginDrag(const Engine::PointerEvent& event) override;
    void OnDrag(const Engine::PointerEvent& event) override { FollowDrag(event, 1); }
    void OnEndDrag(const Engine::PointerEvent& event) override;

    Engine::Curve inertiaVelocityCurve;  ///< From the seconds of a move to its progress. It ends at the last key.
    float immediatePageSpeed = 100;      ///< Pixels a second above which a drag is fast.

protected:
    // `pads` is the number of entries at either end that are no pages.
    void FollowDrag(const Engine::PointerEvent& event, int pads);

    /// Makes the page that the drag asks for the current one, and reports it. False when the drag is refused.
    bool ChoosePage(const Engine::PointerEvent& event, int pads);

private:
    void OnFrame() override;

    Engine::ScrollView& View();
    int Count() const { return static_cast<int>(posList.size()); }
    int NearestEntry();

    Engine::Ref<Engine::ScrollView> rect;
    std::vector<float> posList;
    int curShowIndex = 0;  ///< Within the list, unless that is empty.

    bool isScrolling = false;
    float starthorizontal = 0, targethorizontal = 0;
    float startTime = 0;  ///< Seconds since the move began.

    Engine::Vec2 startCursorPosition, lastCursorPosition;
    double startDragTime = 0;

    Script::Function luaPageChanged, luaStartPageChange, luaPageScroll, luaOnStartDrag, luaOnDrag, luaEndDrag;
};
