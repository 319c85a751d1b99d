/*
 * Queues input through Inject, steps the engine and checks what Input reports in each frame.
 * Events queued together are dealt out over as many frames as it takes to show each change, and
 * the expected strings spell out that schedule. The last case does the same from a Lua script.
 */
#include "engine/input/Input.h"
#include "support/ScriptTest.h"

using namespace Engine;

namespace {

struct InputTest : Support::ScriptTest {
    /// A word for each frame: each touch's finger and the first letter of its phase, then "v" or "^" for the button.
    std::string Watch(int frames) {
        std::string seen;
        for (int i = 0; i < frames; ++i) {
            Step();
            for (const Touch& touch : Input::Touches())
                seen += std::to_string(touch.fingerId) + "BMSEC"[static_cast<int>(touch.phase)];
            seen += Input::WasPressed(MouseButton::Left) ? "v " : Input::WasReleased(MouseButton::Left) ? "^ " : " ";
        }
        return seen;
    }
};

TEST_F(InputTest, EventsThatComeTogetherAreSpreadOverFramesAndMovesMerge) {
    Inject::TouchDown({10, 10});
    Inject::TouchMove({20, 10});
    Inject::TouchMove({30, 15});
    Inject::TouchUp();
    Inject::TouchDown({1, 1}, 7);
    // No finger 3 is down, so this changes nothing: finger 7 is still there in the last frame
    // watched.
    Inject::TouchUp(3);

    EXPECT_EQ(Watch(2), "0Bv 0M ");
    // Both moves fall into one frame, so the delta runs from (10, 10) straight to (30, 15).
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vec2{20, 5}));
    EXPECT_EQ(Input::PointerPosition(), (Vec2{30, 15}));
    // Finger 7 begins a frame after finger 0 ends, which gives the button a release and a press in
    // separate frames.
    EXPECT_EQ(Watch(3), "0E^ 7Bv 7S ");
    EXPECT_RAISES(Input::GetTouch(1), "out of range");
    EXPECT_RAISES(Inject::TouchDown({NAN, 0}), "not finite");
}

TEST_F(InputTest, TheButtonStaysDownUntilTheLastFingerLifts) {
    const auto twoFingers = [] {
        Inject::TouchDown({1, 1}, 0);
        Inject::TouchDown({2, 2}, 1);
        Inject::TouchUp(0);
        // Without this break the cancel would not be sure to fall in a later frame than the lift
        // of finger 0.
        Inject::EndFrame();
        Inject::TouchCancel(1);
    };
    twoFingers();
    EXPECT_EQ(Watch(4), "0B1Bv 0E1S 1C^  ");

    // The second finger is now ignored altogether, so lifting the first one releases the button.
    Input::SetMultiTouchEnabled(false);
    twoFingers();
    EXPECT_EQ(Watch(3), "0Bv 0E^  ");
}

TEST_F(InputTest, TextAndKeysKeepTheirOrder) {
    Inject::Type("a");
    Inject::Type("é");
    Inject::Press(Key::Backspace);
    Inject::Type("c");
    std::string seen;
    for (int i = 0; i < 4; ++i) {
        Step();
        // One "<" for each key pressed in the frame. Typed pieces share a frame until a key comes
        // between them; otherwise the backspace could not be told to follow "é" and precede "c".
        seen += Input::TypedText() + std::string(Input::PressedKeys().size(), '<') + "|";
    }
    EXPECT_EQ(seen, "aé|<|c||");
}

TEST_F(InputTest, AScriptWaitsForItsGesture) {
    // The gap grows from 100 to 300 around x = 500, so the second finger ends at 500 + 300 / 2 =
    // 650. Both fingers are still down at that point, and they are gone once the gesture has
    // reported that it is done.
    Play(R"(
        local Input, Inject, Vec2 = Engine.Input, Engine.Inject, Engine.Vec2.New
        local done = Inject.Pinch(Vec2(500, 500), 100, 300, 2)
        Engine.WaitFrames(3)
        equal(Input.touchCount, 2)
        near(Input.GetTouch(1).position, Vec2(650, 500))
        equal(Input.GetTouch(1).phase, Engine.TouchPhase.Moved)
        Engine.WaitFor(done)
        equal(Input.touchCount, 0)
    )");
}

}  // namespace
