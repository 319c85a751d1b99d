#pragma once

#include "engine/toolkit/Container.h"

namespace Engine::Toolkit {

/// A container that is clicked as a whole. With a controller "button" it shows its state by that controller's pages
/// "up", "down", "selected" and "disabled"; where a page is missing it shrinks while held and fades while disabled.
class PushButton : public Container {
public:
    bool IsSelected() const { return selected; }
    void SetSelected(bool value) { Change(selected, value); }

    /// While false it still covers what is behind it, but raises no click.
    bool IsClickable() const { return clickable; }
    void SetClickable(bool value) { Change(clickable, value); }

    // For the touches.
    void SetHeld(bool value) { Change(held, value && clickable); }
    bool TakeClick();

    bool toggles = false;  ///< Each click turns `selected` over.
    Signal onChanged;      ///< After a click has done so.

private:
    void OnAttach() override;
    void OnEnterStage() override;
    void Change(bool& state, bool value);
    void ShowState();

    bool selected = false;
    bool clickable = true;
    bool held = false;
    std::optional<Vec2> restingScale;   ///< While it is shrunk.
    std::optional<float> restingAlpha;  ///< While it is faded.
};

}  // namespace Engine::Toolkit
