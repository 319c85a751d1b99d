#pragma once

#include "luabridge/pagers/ScrollViewPageEx.h"

/// A scroll view along one axis, inside a page, which hands the drags across that axis to the pager.
class MyScrollRect : public Engine::ScrollView {
public:
    enum class Direction { Horizontal = 0, Vertical = 1 };

    void OnBeginDrag(const Engine::PointerEvent& event) override;
    void OnDrag(const Engine::PointerEvent& event) override;
    void OnEndDrag(const Engine::PointerEvent& event) override;

    Engine::Ref<ScrollViewPageEx> upperScroll;  ///< The nearest one above, unless the content gives one.

private:
    void OnCreate() override;

    bool HandsOver() const { return upperScroll && dragDir != dir; }

    Direction dir = Direction::Horizontal, dragDir = Direction::Horizontal;
};
