/*
 * Flips a state on each accepted click and reports it; enabling only brings the check mark into
 * line, without an event.
 */
#include "engine/widgets/Toggle.h"

namespace Engine {

void Toggle::SetOn(bool value) {
    if (std::exchange(on, value) == value) return;
    if (checkMark) checkMark->SetEnabled(on);
    onValueChanged(on);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (TakesInput()) SetOn(!on);
}

void Toggle::OnEnable() {
    Control::OnEnable();
    if (checkMark) checkMark->SetEnabled(on);
}

}  // namespace Engine
