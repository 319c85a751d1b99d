#pragma once

#include "engine/toolkit/Root.h"

namespace Engine::Toolkit {

/// A container that comes onto the root and leaves it again, around a content pane whose size it takes.
class Window : public WaitingContainer {
public:
    /// Puts it on top of the root's children.
    void Present() { Root::Instance().AddChild(*this); }

    /// What the close button does: nothing, until a derived class says otherwise.
    virtual void Hide() {}

    /// Runs `DoHideAnimation`, if it is showing.
    void Dismiss();
    void HideImmediately() { RemoveFromParent(); }

    bool IsShowing() const { return GetParent() != nullptr; }

    Container* GetContentPane() const { return contentPane; }

    /// The pane that it had before leaves it.
    void SetContentPane(Ref<Container> pane);

    Element* GetCloseButton() const { return closeButton; }
    void SetCloseButton(Ref<Element> button);

protected:
    /// The first time that it comes onto the stage.
    virtual void OnInit() {}

    /// Each time that it has left the stage.
    virtual void OnHide() {}

    /// It ends with `HideImmediately`.
    virtual void DoHideAnimation() { HideImmediately(); }

private:
    void OnEnterStage() final;
    void OnLeaveStage() final;

    Ref<Container> contentPane;
    Ref<Element> closeButton;
    Signal::Listener closer;
    bool hasBeenOnStage = false;
};

}  // namespace Engine::Toolkit
