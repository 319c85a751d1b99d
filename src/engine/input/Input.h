#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/math/Vector.h"

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger in one frame. Positions are in pixels from the screen's bottom left.
struct Touch {
    int fingerId = 0;
    Vec2 position;
    Vec2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;

    /// This is the finger's last frame.
    bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

enum class MouseButton { Left, Right, Middle };

/// The keys that edit a text.
enum class Key { Backspace, Delete, Left, Right, Home, End, Enter, Escape };

/// What the user does in this frame. It changes once a frame, in `Phase::Input`.
namespace Input {

/// The oldest first.
std::span<const Touch> Touches();
int TouchCount();

/// Raises when there is none.
Touch GetTouch(int index);

/// While off, a finger that comes down beside another is ignored until it lifts. On at first.
bool IsMultiTouchEnabled();
void SetMultiTouchEnabled(bool enabled);

/// Where the first touch is; without one, where it or the mouse was last.
Vec2 PointerPosition();

/// Fingers work the left button too: it goes down with the first and up with the last.
bool IsHeld(MouseButton button);
bool WasPressed(MouseButton button);
bool WasReleased(MouseButton button);

/// A tenth of the pixels that the pointer has moved in this frame.
Vec2 MouseAxes();

/// A tenth of the notches that the wheel has turned in this frame, positive away from the user.
float WheelAxis();
float WheelNotches();

/// In UTF-8. A frame has text or keys but never both, so their order is kept.
const std::string& TypedText();
std::span<const Key> PressedKeys();

}  // namespace Input

/// The door through which input comes, from the window, tests and scripts alike. Main thread only.
///
/// Events take effect in order, from the next frame on. None is lost: what would hide an earlier event of its frame,
/// such as the lift of a finger that has only just come down, waits for the frame after. Moves merge.
/// An event for a finger that is not down is ignored, and a position that is not finite raises.
namespace Inject {

void TouchDown(Vec2 position, int finger = 0);
void TouchMove(Vec2 position, int finger = 0);
void TouchUp(int finger = 0);

/// Lifts a finger that is still moving: its last frame has the step to that position.
void TouchUpAt(Vec2 position, int finger = 0);
void TouchCancel(int finger = 0);

void MouseMove(Vec2 position);
void MouseDown(MouseButton button = MouseButton::Left);
void MouseUp(MouseButton button = MouseButton::Left);
void Wheel(float notches);

void Type(std::string_view text);
void Press(Key key);

/// What is injected after this comes at least a frame later than what was injected before.
void EndFrame();

// Whole gestures. `steps` is the number of frames in which the fingers move.
void Tap(Vec2 position);
void Drag(Vec2 from, Vec2 to, int steps = 10);

/// Two fingers side by side about `center`, whose distance in pixels goes from `from` to `to`.
void Pinch(Vec2 center, float from, float to, int steps = 10);

/// Everything injected has had its whole frame.
bool IsDone();

}  // namespace Inject
}  // namespace Engine
