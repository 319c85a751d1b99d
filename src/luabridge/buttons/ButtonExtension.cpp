/*
 * Times a press frame by frame and turns the pointer callbacks into events, with two flags for
 * held and long.
 */
#include "luabridge/buttons/ButtonExtension.h"

#include "engine/base/Clock.h"
#include "engine/base/ScopeExit.h"

using namespace Engine;

void ButtonExtension::OnFrame() {
    if (!isDown || isPress) return;
    downTime += Clock::DeltaTime();
    isPress = downTime > pressDurationTime;
    if (isPress) onPress();
}

void ButtonExtension::OnPointerDown(const PointerEvent&) {
    Log::Info("OnPointerDown={}", GetName());
    isDown = true;
    downTime = 0;
    onDown();
}

void ButtonExtension::OnPointerUp(const PointerEvent&) {
    Log::Info("OnPointerUp={}", GetName());
    // The flags fall on leaving, after the handlers have run, so `GetDownStatu` still answers true
    // inside `onClick` and `onUp`.
    const ScopeExit endPress([this] { isDown = isPress = false; });
    if (!isDown) return;
    if (!isPress) onClick();
    onUp();
}

void ButtonExtension::OnPointerExit(const PointerEvent& event) {
    Log::Info("OnPointerExit={}", GetName());
    if (isDown) OnPointerUp(event);
}
