/*
 * Turns the window's SDL events into injected input and scene hooks. Poll drains SDL's queue
 * through Handle, then releases a finger move still held back and, once earlier injections have
 * run, plays the gathered wheel notches as a pinch. The pointer, the touching flag and the notches
 * are shared between the handlers, so the order in which events arrive matters.
 */
#include "engine/display/WindowEvents.h"

#include <SDL.h>

#include "engine/base/Device.h"
#include "engine/display/Window.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/EventSystem.h"

namespace Engine {
namespace {

// A pinch's fingers, in pixels.
constexpr float pinchGap = 400;
// Five notches at 60 pixels are 300, so closing from a gap of 400 ends at 100 and the fingers
// never cross.
constexpr float pinchPerNotch = 60;
constexpr float mostNotchesAtOnce = 5;
constexpr int pinchFrames = 4;

constexpr std::pair<SDL_Keycode, Key> editingKeys[] = {
    {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete},  {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},         {SDLK_HOME, Key::Home},      {SDLK_END, Key::End},
    {SDLK_RETURN, Key::Enter},        {SDLK_KP_ENTER, Key::Enter}, {SDLK_ESCAPE, Key::Escape}};

}  // namespace

void WindowEvents::Poll() {
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
    InjectHeldMove();
    // Notches that arrive while a pinch still plays gather here and become the next one.
    if (notchesToPinch != 0 && Inject::IsDone()) Pinch();
}

void WindowEvents::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEMOTION:
            // An older held move goes out first, so just the newest one ever waits.
            InjectHeldMove();
            pointer = window.ToScreen(event.motion.x, event.motion.y);
            moveHeld = touching;
            if (!touching) Inject::MouseMove(pointer);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            pointer = window.ToScreen(event.button.x, event.button.y);
            Press(event.button.button, event.type == SDL_MOUSEBUTTONDOWN);
            break;
        case SDL_MOUSEWHEEL: Turn(static_cast<float>(event.wheel.y)); break;
        case SDL_TEXTINPUT: Inject::Type(event.text.text); break;
        case SDL_KEYDOWN:
            for (const auto& [code, key] : editingKeys)
                if (code == event.key.keysym.sym) Inject::Press(key);
            break;
        case SDL_WINDOWEVENT: ChangeState(event.window.event); break;
        case SDL_QUIT: quitAsked = true; break;
        default: break;
    }
}

void WindowEvents::InjectHeldMove() {
    // The flag is cleared even without a finger: after a lift the held move is dropped, as
    // TouchUpAt carries the last step.
    if (std::exchange(moveHeld, false) && touching) Inject::TouchMove(pointer);
}

void WindowEvents::Press(int button, bool down) {
    if (button == SDL_BUTTON_LEFT) {
        touching = down;
        // A pinch uses finger 0 as well, so pending notches must not play while the button works
        // that finger.
        notchesToPinch = 0;
        down ? Inject::TouchDown(pointer) : Inject::TouchUpAt(pointer);
    } else if (button == SDL_BUTTON_RIGHT || button == SDL_BUTTON_MIDDLE) {
        const MouseButton which = button == SDL_BUTTON_RIGHT ? MouseButton::Right : MouseButton::Middle;
        down ? Inject::MouseDown(which) : Inject::MouseUp(which);
    }
}

void WindowEvents::Turn(float notches) {
    if (!Device::Current().IsMobile() || EventSystem::Raycast(pointer))
        Inject::Wheel(notches);
    else if (!touching)
        notchesToPinch += notches;
}

void WindowEvents::ChangeState(int change) {
    if (change == SDL_WINDOWEVENT_FOCUS_GAINED || change == SDL_WINDOWEVENT_FOCUS_LOST) {
        const bool focused = change == SDL_WINDOWEVENT_FOCUS_GAINED;
        // The button may come up outside the window, so the finger is cancelled now rather than
        // left down.
        if (!focused && std::exchange(touching, false)) Inject::TouchCancel();
        Scene::NotifyAll([=](Component& component) { component.OnFocus(focused); });
    }

    const bool minimized = change == SDL_WINDOWEVENT_MINIMIZED;
    const bool restored = change == SDL_WINDOWEVENT_RESTORED || change == SDL_WINDOWEVENT_MAXIMIZED;
    // Just a change of state is passed on: maximising a window that is not paused calls no hook.
    if (paused ? restored : minimized) {
        paused = minimized;
        Scene::NotifyAll([=](Component& component) { component.OnPause(minimized); });
    }
}

void WindowEvents::Pinch() {
    // Two notches open the gap from 400 to 520.
    const float notches = Clamp(std::exchange(notchesToPinch, 0.0f), -mostNotchesAtOnce, mostNotchesAtOnce);
    Inject::Pinch(pointer, pinchGap, pinchGap + notches * pinchPerNotch, pinchFrames);
    // The pointer followed the pinch's first finger, so it is put back at the centre.
    Inject::MouseMove(pointer);
}

}  // namespace Engine
