/*
 * Manages a window's pane, close button and stage hooks. The first arrival on the stage runs
 * OnInit, and each departure ends a modal wait before OnHide.
 */
#include "engine/toolkit/Window.h"

namespace Engine::Toolkit {

void Window::Dismiss() {
    if (IsShowing()) DoHideAnimation();
}

void Window::SetContentPane(Ref<Container> pane) {
    if (pane == contentPane) return;
    if (contentPane) RemoveChild(*contentPane);
    contentPane = pane;
    if (!pane) return;

    // The window takes over the pane's way of being sized, and the pane fills the window.
    const Vec2 size = pane->GetOwnSize(), stretch = pane->GetStretch();
    // The pane's size and stretch were read above because the lines below overwrite its stretch.
    AddChild(*pane);
    SetStretch({});
    SetSize(size);
    SetStretch(stretch);
    pane->SetStretch({1, 1});
    pane->SetSize(GetSize());
}

void Window::SetCloseButton(Ref<Element> button) {
    // The listener belongs to the old button, so it is removed before either is replaced.
    if (closeButton) closeButton->onClick.Remove(closer);
    closeButton = button;
    if (!button) return;
    closer = button->onClick.Add([self = Ref(*this)](const Context&) {
        if (self) self->Hide();
    });
}

void Window::OnEnterStage() {
    Container::OnEnterStage();
    if (!std::exchange(hasBeenOnStage, true)) OnInit();
}

void Window::OnLeaveStage() {
    Container::OnLeaveStage();
    CloseModalWait();
    OnHide();
}

}  // namespace Engine::Toolkit
