/*
 * Covers a container with a waiting pane. Show makes the pane when there is none to reuse, and
 * Close only takes it off its parent.
 */
#include "engine/toolkit/ModalWait.h"

#include "engine/toolkit/Container.h"
#include "engine/toolkit/Options.h"
#include "engine/toolkit/UiPackage.h"

namespace Engine::Toolkit {

void ModalWait::Show(Container& over) {
    if (!pane || pane->IsDiscarded()) {
        if (Options::globalModalWaiting.empty()) return;
        pane = UiPackage::CreateFromUrl(Options::globalModalWaiting);
        if (!pane) return;
        pane->SetStretch({1, 1});
        if (auto* container = dynamic_cast<Container*>(pane.Get())) container->SetOpaque(true);
    }
    // Added first, because SetSize subtracts the share stretched from the new parent. Where that
    // is as large as `over`, the own size becomes 0.
    over.AddChild(*pane).SetSize(over.GetSize());
}

void ModalWait::Close() const {
    if (pane) pane->RemoveFromParent();
}

bool ModalWait::IsShown() const { return pane && pane->GetParent(); }

void ModalWait::Discard() const {
    if (pane) DestroyLater(&pane->GetTransform());
}

}  // namespace Engine::Toolkit
