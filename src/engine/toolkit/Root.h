#pragma once

#include "engine/toolkit/Container.h"
#include "engine/toolkit/ModalWait.h"

namespace Engine::Toolkit {

/// A container that can make the user wait.
class WaitingContainer : public Container {
public:
    void ShowModalWait() { modalWait.Show(*this); }
    void CloseModalWait() const { modalWait.Close(); }
    bool IsWaiting() const { return modalWait.IsShown(); }

protected:
    void Dismantle() override {
        modalWait.Discard();
        Container::Dismantle();
    }

private:
    ModalWait modalWait;
};

/// The container of the windows, which covers the screen.
class Root final : public WaitingContainer {
public:
    /// Made, with the stage, at first use.
    static Root& Instance();
};

}  // namespace Engine::Toolkit
