#pragma once

#include "core/framework/BaseBehaviour.h"

namespace Velmor::UI {

/// The dialog that says that the package is too old. It offers no way on: its button does nothing.
class PreloadTipUI : public BaseBehaviour {
public:
    static PreloadTipUI& Instance();

    /// `execOK` runs only when a dialog is made.
    void Open(const Engine::Action& execOK = nullptr);

    /// Fills the labels from the language tables, which must have been loaded.
    void SetTip();
    void Close();

    static inline bool isOpen = false;

private:
    Engine::Ref<Engine::SceneObject> gameObj;
};

}  // namespace Velmor::UI
