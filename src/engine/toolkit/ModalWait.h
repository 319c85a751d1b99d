#pragma once

#include "engine/types/Object.h"

namespace Engine::Toolkit {

class Container;
class Element;

/// The pane that covers a container, and takes its touches, while the user has to wait.
class ModalWait {
public:
    /// Nothing while `Options::globalModalWaiting` names no component. The pane is made once, and kept.
    void Show(Container& over);
    void Close() const;
    bool IsShown() const;

    /// For when its container goes.
    void Discard() const;

private:
    Ref<Element> pane;
};

}  // namespace Engine::Toolkit
