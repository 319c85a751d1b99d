#pragma once

#include "engine/widgets/ScrollView.h"

/// A scroll view that reports its scrolling.
class MyScrollRectEx : public Engine::ScrollView {
public:
    /// Runs the action whenever the horizontal scroll bar changes. Raises without such a bar.
    void RegisterOnScrollCallBack(Engine::Action action) {
        horizontalScrollbar->onValueChanged.Add([action](float) {
            if (action) action();
        });
    }

    void OnScroll(const Engine::PointerEvent& event) override {
        Engine::Log::Error("=====================================");
        ScrollView::OnScroll(event);
        if (onScrollCallBack) onScrollCallBack();
    }

    Engine::Action onScrollCallBack;  ///< After each turn of the wheel.
};
