#pragma once

#include "luabridge/pagers/ScrollViewPage.h"

/// A pager without pads, which reports the page that a drag asks for and leaves the move to the scripts.
class ScrollViewPageEx : public ScrollViewPage {
public:
    void OnDrag(const Engine::PointerEvent& event) override { FollowDrag(event, 0); }
    void OnEndDrag(const Engine::PointerEvent& event) override { ChoosePage(event, 0); }
};
