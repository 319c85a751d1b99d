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
    _DoShow = std::move(doShow);
    _OnInit = std::move(onInit);
    _OnShown = std::move(onShown);
    _OnHide = std::move(onHide);
    _OnClick = std::move(onClick);
    _DoShowAnimation = std::move(doShowAnimation);
    _DoHideAnimation = std::move(doHideAnimation);
    _OnDispose = std::move(onDispose);
}

void LuaWindow::Show() {
    Log::Info("LuaWindow.Show:" + GetName());
    IsOpen = true;
    OpenShow();
    Call(_DoShow);
}

void LuaWindow::InitUI() {
    Center();
    Call(_OnInit);
}

void LuaWindow::OnShown() {
    Log::Info("OnShown.Show:" + GetName());
    Call(_OnShown);
}

void LuaWindow::DoShowAnimation() {
    BaseFGUI::DoShowAnimation();
    Call(_DoShowAnimation);
}

void LuaWindow::Hide() {
    Log::Info("LuaWindow.Hide:" + GetName());
    Dismiss();
}

void LuaWindow::DoHideAnimation() {
    Call(_DoHideAnimation);
    if (!_DoHideAnimation || !isDoAnimation) Window::DoHideAnimation();
}

void LuaWindow::OnHide() {
    Log::Info("LuaWindow.OnHide:" + GetName());
    if (isHideDispose) Dispose();
    IsOpen = false;
    Call(_OnHide);
}

void LuaWindow::Dispose() {
    Call(std::exchange(_OnDispose, nullptr));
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
