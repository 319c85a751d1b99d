/*
 * Turns pointer events into the `held` and `hovered` flags and shows the outcome as a tint on the
 * renderer of the target graphic. Each change of state ends in `ShowState`.
 */
#include "engine/widgets/Control.h"

#include "engine/scene/SceneObject.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/CanvasRenderer.h"

namespace Engine {

void Control::SetInteractable(bool value) {
    interactable = value;
    // An inactive control shows its state when it is next enabled.
    if (IsActive()) ShowState();
}

bool Control::TakesInput() const {
    return IsActive() && interactable && CanvasGroup::CombinedAt(&GetTransform()).interactable;
}

void Control::OnPointerDown(const PointerEvent&) {
    // A press that begins while input is refused never counts as held.
    held = TakesInput();
    ShowState();
}

void Control::OnPointerUp(const PointerEvent&) {
    held = false;
    ShowState();
}

void Control::OnPointerEnter(const PointerEvent&) {
    hovered = true;
    ShowState();
}

void Control::OnPointerExit(const PointerEvent&) {
    hovered = false;
    ShowState();
}

void Control::OnDisable() {
    // Cleared so that the control does not come back looking pressed.
    held = hovered = false;
    ShowState();
}

void Control::ShowState() const {
    const SceneObject& object = targetGraphic ? targetGraphic->GetObject() : GetObject();
    if (auto* renderer = object.GetComponent<CanvasRenderer>())
        renderer->tint = !interactable ? disabledTint : held && hovered ? pressedTint : normalTint;
}

}  // namespace Engine
