#pragma once

#include "luabridge/buttons/PointerEvents.h"

/// Tells a click from a long press. A short press gives `onDown`, then `onClick` and `onUp`; a long one `onDown`,
/// `onPress` and `onUp`. Leaving it while it is held counts as the release.
class ButtonExtension : public PointerEvents, public Engine::HoverHandler, public Engine::ClickHandler {
public:
    bool GetDownStatu() const { return isDown; }

    void OnPointerDown(const Engine::PointerEvent&) override;
    void OnPointerUp(const Engine::PointerEvent&) override;
    void OnPointerExit(const Engine::PointerEvent& event) override;

    /// Only keeps the click from the objects above.
    void OnPointerClick(const Engine::PointerEvent&) override {}

    float pressDurationTime = 1;

private:
    void OnFrame() override;

    /// The release will not arrive, and the press must not turn into a long one when it is enabled again.
    void OnDisable() override { isDown = isPress = false; }

    bool isDown = false, isPress = false;
    float downTime = 0;
};
