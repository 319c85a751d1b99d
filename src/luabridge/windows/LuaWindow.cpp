/*
 * Takes a window through showing, hiding and disposal, and calls the script functions that
 * `ConnectLua` stored along the way. `Show` sets `IsOpen` before the content opens, and `OnHide`
 * clears it before the script hears of the hiding. When hiding also disposes, the script's dispose
 * function therefore runs before its hide function.
 */
#include "luabridge/windows/LuaWindow.h"

#include "engine/toolkit/Graph.h"

using namespace Engine;

namespace Fgui {
namespace {

constexpr std::string_view maskName = "_BgMask";

}  // namespace

void LuaWindow::ConnectLua(Script::Table self, Function doShow, Function onInit, Function onShown, Function onHide,
                           Function onClick, Function doShowAnimation, Function doHideAnimation, Function onDispose) {
    scriptEnv = std::move(self);
    DoShow_ = std::move(doShow);
    OnInit_ = std::move(onInit);
    OnShown_ = std::move(onShown);
    OnHide_ = std::move(onHide);
    OnClick_ = std::move(onClick);
    DoShowAnimation_ = std::move(doShowAnimation);
    DoHideAnimation_ = std::move(doHideAnimation);
    OnDispose_ = std::move(onDispose);
}

void LuaWindow::Show() {
    Log::Info("LuaWindow.Show:" + GetName());
    IsOpen = true;
    OpenShow();
    Call(DoShow_);
}

void LuaWindow::InitUI() {
    Center();
    Call(OnInit_);
}

void LuaWindow::OnShown() {
    Log::Info("OnShown.Show:" + GetName());
    Call(OnShown_);
}

void LuaWindow::DoShowAnimation() {
    BaseFGUI::DoShowAnimation();
    Call(DoShowAnimation_);
}

void LuaWindow::Hide() {
    Log::Info("LuaWindow.Hide:" + GetName());
    Dismiss();
}

void LuaWindow::DoHideAnimation() {
    Call(DoHideAnimation_);
    // The native hide runs unless a function is connected and `isDoAnimation` is set. With the
    // flag off, a connected function has been called and the native hide still follows.
    if (!DoHideAnimation_ || !isDoAnimation) Window::DoHideAnimation();
}

void LuaWindow::OnHide() {
    Log::Info("LuaWindow.OnHide:" + GetName());
    if (isHideDispose) Dispose();
    IsOpen = false;
    Call(OnHide_);
}

void LuaWindow::Dispose() {
    // The slot is emptied before the call, so a second `Dispose`, even one from inside the
    // function, does not call it again.
    Call(std::exchange(OnDispose_, nullptr));
    BaseFGUI::Dispose();
}

void LuaWindow::AddCloseButton(std::string_view btnName) {
    if (Element* button = GetGObject(btnName, nullptr)) SetCloseButton(button);
}

void LuaWindow::CreatMask(float /*w*/, float /*h*/, float a) {
    const Vec2 size = Toolkit::Root::Instance().GetSize();
    const Color shade = Color::black.WithAlpha(a);
    auto& mask = Make<Graph>(maskName);
    mask.DrawRect(size.x, size.y, 0, shade, shade);
    mask.Center();
    mask.touchable = false;
    AddChildAt(mask, 0);
}

void LuaWindow::RemoveMask() {
    if (auto* mask = dynamic_cast<Graph*>(Container::GetChild(maskName))) mask->Discard();
}

}  // namespace Fgui
