#pragma once

#include "engine/math/Vector.h"

union SDL_Event;

namespace Engine {

class Window;

/// Hands what happens to the window on to the game: the left button is a finger, the wheel a pinch (but over a widget),
/// losing the focus and being minimised are the focus and pause hooks.
class WindowEvents {
public:
    explicit WindowEvents(const Window& window) : window(window) {}

    /// Between frames.
    void Poll();

    bool IsQuitAsked() const { return quitAsked; }

private:
    void Handle(const SDL_Event& event);
    void InjectHeldMove();
    void Press(int button, bool down);
    void Turn(float notches);
    void ChangeState(int change);
    void Pinch();

    const Window& window;
    Vec2 pointer;
    float notchesToPinch = 0;
    bool touching = false;
    bool moveHeld = false;  ///< The finger's latest move waits, so that a lift straight after it makes a flick.
    bool paused = false;
    bool quitAsked = false;
};

}  // namespace Engine
