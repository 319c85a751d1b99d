/*
 * Turns a queue of injected events into input state that holds still for a frame. The Inject
 * functions append closures; in the input phase BeginFrame clears what belonged to the last frame
 * and runs closures from the front until one answers false. That one stays first and is tried
 * again in the next frame, which keeps the order. The Input functions just read the resulting
 * state.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <array>
#include <deque>
#include <functional>
#include <vector>

#include "engine/base/Error.h"
#include "engine/base/Lasting.h"
#include "engine/base/Loop.h"

namespace Engine {
namespace {

constexpr float axisScale = 0.1f;
// Each step queues a move for each finger and a frame end, so a pinch at this limit already queues
// 300,000 events.
constexpr int mostGestureSteps = 100'000;

// Changes at most once a frame, so a press and a release injected together are seen in two frames.
struct Button {
    /// False when the button has changed in this frame already.
    bool Set(bool down) {
        // Asking for the state it already has succeeds, even after a change in this frame.
        if (held == down) return true;
        if (changed) return false;
        held = down;
        return changed = true;
    }

    bool held = false;
    bool changed = false;
};

/// The state of this frame, and the events that wait for theirs.
struct Devices {
    /// Answers false, having changed nothing, when it must wait for the next frame.
    using Event = std::function<bool(Devices&)>;

    // The loop's callback holds this object's address, so it must not move or go away while the
    // callback can run.
    Devices() {
        Loop::Add(Phase::Input, [this] { BeginFrame(); });
    }

    void BeginFrame() {
        // Taken before any event runs, so the motion covers mouse moves and touches alike.
        const Vec2 pointerBefore = pointer;
        ForgetLastFrame();
        // Noted before the queue is drained: the frame that takes the last event still counts as
        // busy, and IsDone turns true a frame later.
        busy = !queue.empty();
        while (!frameEnded && !queue.empty() && queue.front()(*this)) queue.pop_front();
        FollowTouches();
        pointerMotion = pointer - pointerBefore;
    }

    void ForgetLastFrame() {
        // A finished touch stays listed for the whole of its last frame and goes here.
        std::erase_if(touches, [](const Touch& touch) { return touch.IsOver(); });
        // Back to Stationary without a step, which is the phase that Lift and LiftAt wait for.
        for (Touch& touch : touches) touch = {touch.fingerId, touch.position, {}, TouchPhase::Stationary};
        for (Button& button : buttons) button.changed = false;
        notches = 0;
        text.clear();
        keys.clear();
        frameEnded = false;
    }

    void FollowTouches() {
        // Without touches the mouse owns the pointer and the left button; all_of on an empty list
        // would release a held button.
        if (touches.empty()) return;
        pointer = touches.front().position;
        ButtonOf(MouseButton::Left).Set(!std::ranges::all_of(touches, &Touch::IsOver));
    }

    Button& ButtonOf(MouseButton button) { return At(buttons, static_cast<int>(button)); }

    Touch* Find(int finger) {
        const auto found = std::ranges::find(touches, finger, &Touch::fingerId);
        return found == touches.end() ? nullptr : &*found;
    }

    bool PutDown(int finger, Vec2 position) {
        // A new gesture starts in a frame of its own, so that its first finger is the first touch.
        if (!touches.empty() && std::ranges::all_of(touches, &Touch::IsOver)) return false;
        // A second touch-down of a live finger is swallowed; one that has just lifted waits until
        // its last frame has been seen.
        if (const Touch* touch = Find(finger)) return !touch->IsOver();
        // A finger refused here leaves no record, so its later moves and lift find nothing and are
        // swallowed too.
        if (multiTouch || touches.empty()) touches.push_back({finger, position});
        return true;
    }

    // Moves within a frame add up: from 10 to 14 and on to 20 gives 4 + 20 - 14 = 10. A finger
    // that has just begun keeps its first frame, and the move waits.
    bool Move(int finger, Vec2 position) {
        Touch* touch = Find(finger);
        if (!touch || touch->IsOver() || touch->position == position) return true;
        if (touch->phase == TouchPhase::Began) return false;
        *touch = {finger, position, touch->deltaPosition + position - touch->position, TouchPhase::Moved};
        return true;
    }

    // A finger that began or moved in this frame lifts in the next, so neither phase is
    // overwritten.
    bool Lift(int finger, TouchPhase how) {
        Touch* touch = Find(finger);
        if (!touch || touch->IsOver()) return true;
        if (touch->phase != TouchPhase::Stationary) return false;
        touch->phase = how;
        return true;
    }

    // The finger is Stationary here, its step still zero, so the step to the last position is the
    // whole delta of its final frame.
    bool LiftAt(int finger, Vec2 position) {
        Touch* touch = Find(finger);
        if (!touch || touch->IsOver()) return true;
        if (touch->phase != TouchPhase::Stationary) return false;
        *touch = {finger, position, position - touch->position, TouchPhase::Ended};
        return true;
    }

    bool MoveMouse(Vec2 position) {
        // A move after a click waits, so the frame of the click still shows the pointer where it
        // happened. A move before the click shares its frame.
        if (std::ranges::any_of(buttons, &Button::changed)) return false;
        pointer = position;
        return true;
    }

    std::deque<Event> queue;
    // Stops BeginFrame's loop although events remain.
    bool frameEnded = false;
    bool busy = false;

    std::vector<Touch> touches;
    bool multiTouch = true;
    Vec2 pointer, pointerMotion;
    // Indexed by the value of MouseButton, so a new button there needs a place here.
    std::array<Button, 3> buttons;
    float notches = 0;
    std::string text;
    std::vector<Key> keys;
};

Devices& State() { return Lasting<Devices>(); }

void Enqueue(Devices::Event event) { State().queue.push_back(std::move(event)); }

// Checked when injecting, so the error reaches the caller rather than the frame that would run the
// event.
void RequireFinite(Vec2 position) {
    if (!IsFinite(position)) throw Error("the input value {} is not finite", ToString(position));
}

// The reference points into the lasting state, so it stays good while the event waits.
void SetButton(MouseButton which, bool down) {
    Enqueue([&button = State().ButtonOf(which), down](Devices&) { return button.Set(down); });
}

struct Stroke {
    Vec2 from, to;
};

/// One finger for each stroke, all at once.
void Gesture(std::initializer_list<Stroke> strokes, int steps) {
    if (steps < 0 || steps > mostGestureSteps) throw Error("a gesture cannot have {} steps", steps);
    for (const Stroke& stroke : strokes) RequireFinite(stroke.from), RequireFinite(stroke.to);

    // All fingers act before the frame ends, so they move together.
    const auto frame = [&](auto&& act) {
        for (int finger = 0; const Stroke& stroke : strokes) act(stroke, finger++);
        Inject::EndFrame();
    };
    frame([](const Stroke& stroke, int finger) { Inject::TouchDown(stroke.from, finger); });
    // The last step has part 1 and lands on the stroke's end. With 0 steps the loop, and with it
    // the division, is skipped: a tap is one frame down and one up.
    for (int step = 1; step <= steps; ++step) {
        const float part = static_cast<float>(step) / static_cast<float>(steps);
        frame([&](const Stroke& stroke, int finger) { Inject::TouchMove(Lerp(stroke.from, stroke.to, part), finger); });
    }
    frame([](const Stroke&, int finger) { Inject::TouchUp(finger); });
}

}  // namespace

// A view of the live list, which the next BeginFrame changes; copy what must outlast the frame.
std::span<const Touch> Input::Touches() { return State().touches; }
int Input::TouchCount() { return static_cast<int>(Touches().size()); }
Touch Input::GetTouch(int index) { return At(Touches(), index); }

bool Input::IsMultiTouchEnabled() { return State().multiTouch; }
void Input::SetMultiTouchEnabled(bool enabled) { State().multiTouch = enabled; }

Vec2 Input::PointerPosition() { return State().pointer; }
bool Input::IsHeld(MouseButton button) { return State().ButtonOf(button).held; }
bool Input::WasPressed(MouseButton button) { return State().ButtonOf(button).changed && IsHeld(button); }
bool Input::WasReleased(MouseButton button) { return State().ButtonOf(button).changed && !IsHeld(button); }

Vec2 Input::MouseAxes() { return State().pointerMotion * axisScale; }
float Input::WheelAxis() { return WheelNotches() * axisScale; }
float Input::WheelNotches() { return State().notches; }

const std::string& Input::TypedText() { return State().text; }
std::span<const Key> Input::PressedKeys() { return State().keys; }

void Inject::TouchDown(Vec2 position, int finger) {
    RequireFinite(position);
    Enqueue([=](Devices& devices) { return devices.PutDown(finger, position); });
}

void Inject::TouchMove(Vec2 position, int finger) {
    RequireFinite(position);
    Enqueue([=](Devices& devices) { return devices.Move(finger, position); });
}

void Inject::TouchUp(int finger) {
    Enqueue([=](Devices& devices) { return devices.Lift(finger, TouchPhase::Ended); });
}

void Inject::TouchUpAt(Vec2 position, int finger) {
    RequireFinite(position);
    Enqueue([=](Devices& devices) { return devices.LiftAt(finger, position); });
}

void Inject::TouchCancel(int finger) {
    Enqueue([=](Devices& devices) { return devices.Lift(finger, TouchPhase::Canceled); });
}

void Inject::MouseMove(Vec2 position) {
    RequireFinite(position);
    Enqueue([=](Devices& devices) { return devices.MoveMouse(position); });
}

void Inject::MouseDown(MouseButton button) { SetButton(button, true); }
void Inject::MouseUp(MouseButton button) { SetButton(button, false); }

void Inject::Wheel(float notches) {
    RequireFinite({0, notches});
    Enqueue([=](Devices& devices) {
        devices.notches += notches;
        return true;
    });
}

void Inject::Type(std::string_view text) {
    // Copied, as the view's characters may be gone when the event runs. Typing "ab", Backspace and
    // "c" takes three frames, because text waits for keys to clear and keys for text.
    Enqueue([text = std::string(text)](Devices& devices) {
        if (devices.keys.empty()) devices.text += text;
        return devices.keys.empty();
    });
}

void Inject::Press(Key key) {
    Enqueue([=](Devices& devices) {
        if (devices.text.empty()) devices.keys.push_back(key);
        return devices.text.empty();
    });
}

void Inject::EndFrame() {
    // The assignment also answers true, so the marker leaves the queue while the loop stops.
    Enqueue([](Devices& devices) { return devices.frameEnded = true; });
}

void Inject::Tap(Vec2 position) { Gesture({{position, position}}, 0); }

void Inject::Drag(Vec2 from, Vec2 to, int steps) { Gesture({{from, to}}, steps); }

void Inject::Pinch(Vec2 center, float from, float to, int steps) {
    // Half the gap to each side: about x = 640, a gap of 400 puts the fingers at 440 and 840.
    const Vec2 start{from / 2, 0}, end{to / 2, 0};
    Gesture({{center - start, center - end}, {center + start, center + end}}, steps);
    EndFrame();  // A frame without fingers, by which those who watch know that the pinch is over.
}

bool Inject::IsDone() { return State().queue.empty() && !State().busy; }

}  // namespace Engine
