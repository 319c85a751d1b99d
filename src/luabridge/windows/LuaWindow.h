#pragma once

#include "luabridge/windows/BaseFGUI.h"

namespace Engine {
class Button;
class Tween;
}  // namespace Engine

namespace Engine::Toolkit {
class ListBox;
class ScrollPane;
}  // namespace Engine::Toolkit

class ButtonExtension;

namespace Fgui {

/// A window whose life is carried out by Lua functions. Each of them, and each hook, gets the script's table first.
/// docs/windows.md gives their order.
class LuaWindow : public BaseFGUI {
public:
    using Function = Script::Function;
    using ListBox = Engine::Toolkit::ListBox;
    using ScrollPane = Engine::Toolkit::ScrollPane;

    /// Any of them may be absent.
    void ConnectLua(Script::Table self, Function doShow, Function onInit, Function onShown, Function onHide,
                    Function onClick, Function doShowAnimation, Function doHideAnimation, Function onDispose);

    void Show() override;
    void Hide() override;
    void Dispose() override;

    // Hooks (LuaWindowHooks.cpp). Without a function these go to `OnClick`.

    using BaseFGUI::AddClick;
    void AddClick(Element& b, Function fn, bool isRemoveClick);
    void AddClick(std::string_view btnPathName, Function fn, Container* uiObj);
    void AddClick2Head(Element& b, Function fn, bool isRemoveClick);
    void AddListClick(ListBox& b, Function fn);
    void AddListClickItem(ListBox& b, Function fn);

    // These need their function, which gets the event's context.
    void AddOnScroll(ScrollPane& pane, Function fn);
    void AddOnScrollEnd(ScrollPane& pane, Function fn);
    void AddScrollPaneTouchBegin(ScrollPane& pane, Function fn);
    void AddScrollPaneTouchMove(ScrollPane& pane, Function fn);
    void AddScrollPaneTouchEnd(ScrollPane& pane, Function fn);
    void AddTouchBegin(Element& b, Function fn, bool /*isRemoveClick*/) { b.onTouchBegin.Add(Forward(fn)); }
    void AddTouchMove(Element& b, Function fn, bool /*isRemoveClick*/) { b.onTouchMove.Add(Forward(fn)); }

    // These do nothing without their object or their function.
    void AddButtonClick(Engine::Button* button, Function fn);
    void AddButtonClick(ButtonExtension* button, Function fn);
    void AddButtonUp(ButtonExtension* button, Function fn);
    void AddButtonDown(ButtonExtension* button, Function fn);
    void AddTweenerOnComplete(const std::optional<Engine::Tween>& tweener, Function fn);

    void AddCloseButton(std::string_view btnName);

    /// Dims the whole screen, whatever size is given, and lets touches through.
    void CreatMask(float w, float h, float a);
    void RemoveMask();

    bool isDoAnimation = false;  ///< The script's hide animation removes the window itself, by `HideImmediately`.
    bool isHideDispose = true;   ///< Leaving the stage releases the content.

private:
    using Listener = Engine::Toolkit::Signal::Listener;

    void InitUI() override;
    void OnShown() override;
    void DoShowAnimation() override;
    void DoHideAnimation() override;
    void OnHide() override;
    void OnClick(Element& object) override { Call(OnClick_, object); }

    /// Nothing for an absent function. Both are copied, since the call may connect others.
    template <class... Args>
    void Call(Function function, const Args&... args) const {
        if (function) function(Script::Table(scriptEnv), args...);
    }

    Listener Forward(Function fn);
    Listener ForwardOrClick(Function fn);
    Listener ClickListener(Function fn);
    Engine::Action ButtonListener(Engine::Component& button, Function fn);

    Function OnClick_, OnInit_, DoShow_, DoHideAnimation_, DoShowAnimation_, OnShown_, OnHide_, OnDispose_;
};

}  // namespace Fgui
