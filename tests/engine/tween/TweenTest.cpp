/*
 * Checks easing curves directly and tweens through Lua scripts that move, turn and scale one box.
 * The scripts wait with after and compare the values a tween has written by then. Where no ease is
 * set, the expected numbers follow 1 - (1 - t)², so half the time gives 0.75 of the way.
 */
#include "engine/tween/Ease.h"
#include "support/ScriptTest.h"

using namespace Engine;

class TweenTest : public Support::ScriptTest {
protected:
    // after also waits for the end of the frame, so that the checks read what the tweens have
    // written in it.
    TweenTest() {
        Lua(R"lua(
            Tween, Vec3, Linear = Engine.Tween, Engine.Vec3, Engine.Ease.Linear
            box = Engine.SceneObject.New("box").transform
            function after(seconds) Engine.WaitSeconds(seconds); Engine.WaitEndOfFrame() end
        )lua");
    }
};

// Samples a thousandth apart may differ by 0.05 at most, so a gap where two pieces of a curve meet
// shows up. The loop walks the eases by number up to InOutBounce, and one numbered after it would
// be skipped.
TEST(EaseTest, EveryEaseRunsFromZeroToOneWithoutAJump) {
    for (int number = 0; number <= static_cast<int>(Ease::InOutBounce); ++number)
        for (int step = 0; step < 1000; ++step)
            ASSERT_NEAR(Eased(Ease{number}, step / 1000.0f), Eased(Ease{number}, (step + 1) / 1000.0f), 0.05) << number;
}

TEST_F(TweenTest, ItStartsFromWhatTheTargetHoldsAfterItsDelay) {
    // The box is moved to 2 during the delay, and the tween starts from there: one second in, it
    // is halfway, at 2 + 8 * 0.75 = 8. The rotation takes the short way from 350 to 30, 40
    // degrees, so its middle is 370, read as 10.
    Play(R"lua(
        local completions = 0
        local tween = Tween.Move(box, Vec3.New(10, 0, 0), 1):SetDelay(0.5):OnComplete(function() completions = completions + 1 end)
        after(0.2); box.position = Vec3.New(2, 0, 0)
        after(0.8); near(box.position.x, 2 + 8 * 0.75)
        after(0.5); equal(box.position.x, 10); equal(completions, 1); equal(tween.isPlaying, false)

        box.eulerAngles = Vec3.New(0, 350, 0)
        Tween.Rotate(box, Vec3.New(0, 30, 0), 1):SetEase(Linear)
        after(0.5); near(box.eulerAngles.y, 10, 0.01)
    )lua");
}

TEST_F(TweenTest, LoopsRestartTurnBackOrBuildUp) {
    // At 1.2 each tween is 0.2 into its second round: from 0 again it holds 2, on the way back 8,
    // and built on the first round 12.
    Play(R"lua(
        local value = {}
        for _, mode in ipairs { "Restart", "BackAndForth", "Incremental" } do
            Tween.Float(nil, 0, 10, 1, function(x) value[mode] = x end):SetEase(Linear):SetLoops(2, Engine.LoopMode[mode])
        end
        after(1.2); near(value.Restart, 2); near(value.BackAndForth, 8); near(value.Incremental, 12)
        after(5); equal(value.Restart, 10); equal(value.BackAndForth, 0); equal(value.Incremental, 20)
    )lua");
}

TEST_F(TweenTest, ASequencePlaysItsPartsInTurnEvenWithinOneFrame) {
    // The first leg is over within one frame and must still reach 4. The second runs from 0.1 to
    // 0.3 with the scaling joined at its start, so at 0.2 x is 5 and the scale is zero. At 0.32
    // the second round has put both back, scale included.
    Play(R"lua(
        local function leg(x, seconds) return Tween.LocalMove(box, Vec3.New(x, 0, 0), seconds):SetEase(Linear) end
        Tween.Sequence():Append(leg(4, 0.005)):AppendInterval(0.095):Append(leg(6, 0.2))
            :Join(Tween.Scale(box, Vec3.zero, 0.1)):SetLoops(2)
        after(0.02); equal(box.position.x, 4)
        after(0.18); near(box.position.x, 5); equal(box.localScale, Vec3.zero)
        after(0.12); equal(box.position.x, 4); equal(box.localScale, Vec3.one)
        after(1); equal(box.position.x, 6)
    )lua");
}

TEST_F(TweenTest, AKilledTweenAndOneWhoseTargetDiesEndWithoutCompleting) {
    // stale has ended before the sequence is made, so killing it must not touch the later tween.
    // KillAll finds the box through a part of the sequence and leaves it where it was, at 0.75.
    // never raises an error, so a completion would fail the script.
    Play(R"lua(
        local function never() error("completed") end
        local stale = Tween.Scale(box, Vec3.one, 0)
        after(0.1)
        local sequence = Tween.Sequence():Append(Tween.Move(box, Vec3.up, 1)):OnComplete(never)
        stale:Kill()
        after(0.5); assert(sequence.isPlaying)
        Tween.KillAll(box)
        after(1); near(box.position.y, 0.75)

        local doomed = Tween.Move(box, Vec3.zero, 1):OnComplete(never)
        Tween.Scale(box, Vec3.one, 0.2):OnComplete(function() Engine.Object.Destroy(box.object) end)
        after(2); equal(doomed.isPlaying, false)
    )lua");
}
