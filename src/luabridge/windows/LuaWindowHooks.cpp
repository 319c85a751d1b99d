// Events of the toolkit and of the widgets, wired to a window's Lua functions.

#include "engine/toolkit/ListBox.h"
#include "engine/toolkit/ScrollPane.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Button.h"
#include "luabridge/buttons/ButtonExtension.h"
#include "luabridge/windows/LuaWindow.h"

using namespace Engine;
using Toolkit::Context;

namespace Fgui {

// The handle to the window does not keep it alive, so an event after its end is ignored. `fn` is
// called without a test, so callers have to supply one.
LuaWindow::Listener LuaWindow::Forward(Function fn) {
    return [self = Ref(*this), fn](const Context& context) {
        if (self) fn(self->scriptEnv, context);
    };
}

// With a function, the script gets the whole context; without one, `OnClick` gets just the sender.
// An event without a sender reaches neither.
LuaWindow::Listener LuaWindow::ForwardOrClick(Function fn) {
    return [self = Ref(*this), fn](const Context& context) {
        if (self && context->sender) fn ? self->Call(fn, context) : self->OnClick(*context->sender);
    };
}

// Unlike `ForwardOrClick`, this gives the function the clicked element in place of the context.
LuaWindow::Listener LuaWindow::ClickListener(Function fn) {
    return [self = Ref(*this), fn](const Context& context) {
        if (self && context->sender) fn ? self->Call(fn, *context->sender) : self->OnClick(*context->sender);
    };
}

// The widget's signal carries no argument, so the button is captured and becomes the function's
// argument after the table.
Action LuaWindow::ButtonListener(Component& button, Function fn) {
    return [self = Ref(*this), button = Ref(button), fn] {
        if (self) self->Call(fn, button);
    };
}

void LuaWindow::AddClick(Element& b, Function fn, bool isRemoveClick) {
    // This drops every listener on the signal, including those that other code added, so it has to
    // come before the new one is added.
    if (isRemoveClick) b.onClick.Clear();
    b.onClick.Add(ClickListener(fn));
}

void LuaWindow::AddClick(std::string_view btnPathName, Function fn, Container* uiObj) {
    if (Element* button = FindButton(btnPathName, uiObj)) AddClick(*button, fn, false);
}

void LuaWindow::AddClick2Head(Element& b, Function fn, bool isRemoveClick) {
    if (isRemoveClick) b.onClick.Clear();
    // `AddFirst` places the listener ahead of those still connected.
    b.onClick.AddFirst(ClickListener(fn));
}

void LuaWindow::AddListClick(ListBox& b, Function fn) { b.onClick.Add(ForwardOrClick(fn)); }

void LuaWindow::AddListClickItem(ListBox& b, Function fn) { b.onClickItem.Add(ForwardOrClick(fn)); }

void LuaWindow::AddOnScroll(ScrollPane& pane, Function fn) { pane.onScroll.Add(Forward(fn)); }

void LuaWindow::AddOnScrollEnd(ScrollPane& pane, Function fn) { pane.onScrollEnd.Add(Forward(fn)); }

void LuaWindow::AddScrollPaneTouchBegin(ScrollPane& pane, Function fn) {
    // Touch events come from the pane's owner, whereas the scroll events above come from the pane
    // itself.
    pane.GetOwner().onTouchBegin.Add(Forward(fn));
}

void LuaWindow::AddScrollPaneTouchMove(ScrollPane& pane, Function fn) { pane.GetOwner().onTouchMove.Add(Forward(fn)); }

void LuaWindow::AddScrollPaneTouchEnd(ScrollPane& pane, Function fn) { pane.GetOwner().onTouchEnd.Add(Forward(fn)); }

void LuaWindow::AddButtonClick(Button* button, Function fn) {
    if (button) button->onClick.Add(ButtonListener(*button, fn));
}

void LuaWindow::AddButtonClick(ButtonExtension* button, Function fn) {
    if (button) button->onClick.Add(ButtonListener(*button, fn));
}

void LuaWindow::AddButtonUp(ButtonExtension* button, Function fn) {
    if (button) button->onUp.Add(ButtonListener(*button, fn));
}

void LuaWindow::AddButtonDown(ButtonExtension* button, Function fn) {
    if (button) button->onDown.Add(ButtonListener(*button, fn));
}

void LuaWindow::AddTweenerOnComplete(const std::optional<Tween>& tweener, Function fn) {
    if (!tweener) return;
    // The tween can outlast the window, so the handle is tested on completion. An absent function
    // makes `Call` do nothing.
    tweener->OnComplete([self = Ref(*this), fn] {
        if (self) self->Call(fn);
    });
}

}  // namespace Fgui
