/*
 * Keeps the flags selected, clickable and held, and turns them into looks in one place. The
 * setters go through Change, which calls ShowState when a flag really changes; that picks a page
 * of the controller or dims scale and alpha.
 */
#include "engine/toolkit/PushButton.h"

#include "engine/toolkit/Controller.h"

namespace Engine::Toolkit {
namespace {

constexpr float heldScale = 0.94f;
constexpr float disabledAlpha = 0.45f;

/// The value to show: `current` times `factor` from when `on` begins, and what it was before once that ends.
template <class T>
T Dimmed(bool on, T current, float factor, std::optional<T>& resting) {
    // Acts only where the effect begins or ends, so repeated calls do not dim twice: alpha 0.8
    // becomes 0.36, and later 0.8 again.
    if (on == resting.has_value()) return current;
    if (!on) return *std::exchange(resting, std::nullopt);
    resting = current;
    return current * factor;
}

}  // namespace

void PushButton::OnAttach() {
    Container::OnAttach();
    SetOpaque(true);
}

void PushButton::OnEnterStage() {
    Container::OnEnterStage();
    ShowState();
}

bool PushButton::TakeClick() {
    if (!clickable) return false;
    if (!toggles) return true;
    // Turned before the signal, so that listeners read the new state.
    SetSelected(!selected);
    Emit(onChanged, *this);
    return true;
}

void PushButton::Change(bool& state, bool value) {
    if (std::exchange(state, value) != value) ShowState();
}

void PushButton::ShowState() {
    const auto pages = GetController("button");
    const auto has = [&](std::string_view page) { return pages && pages->HasPage(page); };
    SetScale(Dimmed(held && !has("down"), GetScale(), heldScale, restingScale));
    SetAlpha(Dimmed(!clickable && !has("disabled"), GetAlpha(), disabledAlpha, restingAlpha));

    // In order of precedence: the first state that holds and has a page wins.
    const std::pair<bool, std::string_view> states[] = {
        {!clickable, "disabled"}, {held, "down"}, {selected, "selected"}, {true, "up"}};
    for (const auto& [holds, page] : states)
        if (holds && has(page)) return pages->SetSelectedPage(page);
}

}  // namespace Engine::Toolkit
