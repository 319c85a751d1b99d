/*
 * Flies the camera to a slot machine and back, and shakes it, comparing positions after a known
 * number of frames. SlotMachineCamera is driven through static calls that act on the one machine
 * in the scene, so its status carries over from one call to the next and decides whether a call is
 * obeyed. The shake tests add their component to the camera and check that it returns to its
 * resting place.
 */
#include "camera/Town.h"
#include "camera/motion/ShakeCamera.h"
#include "camera/motion/SlotMachineCamera.h"
#include "engine/base/Clock.h"
#include "engine/widgets/CanvasGroup.h"

using namespace Engine;

namespace {

struct SlotMachineTest : Town {
    // The members below are initialised before this body runs, so the machine already exists when
    // the camera is placed and the first frame is stepped.
    SlotMachineTest() {
        SwitchOn(true);
        Eye().SetPosition({-30, 20, 0});
        Eye().SetEulerAngles({0, 0, 0});
        Step();
    }

    // The flight to the machine should end 9 in front of it, at z 0. The curves weight the height:
    // 1 to 0 on the way in and 0 to 1 on the way back, both over one second.
    SceneObject& machine = Spawn(R"({"position": [30, 2, 9], "children": [{"active": false}], "components": [
        {"type": "CanvasGroup"},
        {"type": "SlotMachineCamera", "curveY": [[0, 1], [1, 0]], "curveInverseY": [[0, 0], [1, 1]], "duration": 1}]})");
    CanvasGroup& group = machine.RequireComponent<CanvasGroup>();
    SceneObject& content = machine.GetTransform().GetChild(0).GetObject();
};

TEST_F(SlotMachineTest, FliesInAlongAnArcFadesInAndFliesBack) {
    std::vector<Vec3> atCallback;
    const Action note = [&] { atCallback.push_back(Position()); };
    SlotMachineCamera::Play(&Eye(), true, note);
    // Comes while the first flight is under way and is ignored: the camera neither jumps nor loses
    // the callback of that flight.
    SlotMachineCamera::Play(&Eye(), false, nullptr);
    EXPECT_TRUE(content.IsActiveSelf());
    Step(9);
    EXPECT_EQ(group.alpha, 0);
    Step(16);
    // Halfway in time, the height is 2 + 18 * 0.5 = 11. The path is a circle centred at x 0 and z
    // -100; its radius is about 104.4, so it bulges to z 4.4. The way back bulges to the other
    // side.
    EXPECT_THAT(Position(), IsAt(0, 11, std::hypot(30.0f, 100.0f) - 100, 0.01f));
    EXPECT_GT(group.alpha, 0.9);

    ASSERT_TRUE(StepUntil(SlotMachineCamera::IsPlay));
    EXPECT_THAT(Position(), IsAt(30, 2, 0));
    EXPECT_EQ(atCallback.size(), 1);

    SlotMachineCamera::PlayInverse(&Eye(), true, note, {-30, 12, 0}, {40, 20, 0});
    EXPECT_TRUE(group.alpha == 0 && !content.IsActiveSelf());
    Step(25);
    EXPECT_THAT(Position(), IsAt(0, 7, 100 - std::hypot(30.0f, 100.0f), 0.7f));
    // Halfway to the given angles of 40 and 20.
    EXPECT_THAT(Eye().GetEulerAngles(), IsAt(20, 10, 0, 0.1f));
    StepSeconds(0.6);
    EXPECT_THAT(Position(), IsAt(-30, 12, 0));
    EXPECT_TRUE(atCallback.size() == 2 && !SlotMachineCamera::IsMoving());
}

TEST_F(SlotMachineTest, AJumpCallsNothingAndAStopKeepsTheStatus) {
    // Passing error as the callback makes the script fail if it is ever called. A jump takes
    // effect in a later frame, not in the call. With the distance set to 4, the camera ends at z 9
    // - 4 = 5. ForcePlay takes over from a return that is under way, whose callback is dropped.
    Play(R"(
        local eye, Slot = camera.mainCamera.transform, SlotMachineCamera
        Slot.SetCamToSlotDistance(4)
        Slot.Play(eye, false, error)
        near(eye.position, Vec3(-30, 20, 0))
        Engine.WaitFrames(2)
        near(eye.position, Vec3(30, 2, 5))
        Slot.PlayInverse(eye, true, error, Vec3(0, 0, 0), Vec3(0, 0, 0))
        Engine.WaitFrames(5)
        Slot.ForcePlay(eye, true, error)
        Engine.WaitSeconds(2)
        near(eye.position, Vec3(30, 2, 5))
        assert(Slot.IsPlay())
        Slot.Reset()
        Slot.Play(eye, true, error)
    )");
    machine.RequireComponent<SlotMachineCamera>().Stop();
    Settle();
    EXPECT_TRUE(SlotMachineCamera::IsPlayIng());
}

TEST_F(SlotMachineTest, ADurationOfZeroEndsAtOnceAndTheCallbackMayBeginTheReturn) {
    machine.RequireComponent<SlotMachineCamera>().duration = 0;
    // With time standing still, only a duration of zero lets the flight end.
    Clock::SetTimeScale(0);
    Vec3 atCallback;
    // The callback runs before the camera is set to its end point, so it still sees the start. The
    // return it begins must survive that last placement and moves the camera in the next frame.
    SlotMachineCamera::Play(&Eye(), true, [&] {
        SlotMachineCamera::PlayInverse(&Eye(), true, nullptr, {1, 2, 3}, {});
        atCallback = Position();
    });
    Step();
    EXPECT_THAT(atCallback, IsAt(-30, 20, 0));
    EXPECT_THAT(Position(), IsAt(30, 2, 0));
    Step();
    EXPECT_THAT(Position(), IsAt(1, 2, 3));
}

TEST_F(SlotMachineTest, WithoutACameraOrAMachineNothingChanges) {
    EXPECT_RAISES(SlotMachineCamera::Play(nullptr, true, nullptr), "camera is missing");
    EXPECT_FALSE(SlotMachineCamera::IsMoving() || content.IsActiveSelf());

    SlotMachineCamera::Play(&Eye(), true, nullptr);
    Destroy(&Eye());
    Step(3);
    // Losing the camera in flight is reported once, not again in each of the three frames.
    EXPECT_EQ(TakeErrors().size(), 1);

    Destroy(&machine);
    Settle();
    EXPECT_RAISES(SlotMachineCamera::Reset(), "slot machine is missing");
    EXPECT_TRUE(SlotMachineCamera::IsPlayIng());
}

using ShakeTest = Town;

TEST_F(ShakeTest, DiesDownToWhereItBeganEvenWhenShakenAgain) {
    auto& shaker = Eye().GetObject().AddComponent<ShakeCamera>();
    const Vec3 rest = Position();
    shaker.Shake(5, 0);
    Step(5);
    EXPECT_NE(Position(), rest);
    // Begins while the camera is displaced. The resting place must stay the one from before the
    // first shake, or the displacement would become permanent.
    shaker.Shake(1, 2);
    for (int frame = 1; frame <= 25; ++frame) {
        Step();
        // The allowed distance shrinks by 0.04 a frame, from 0.961 after the first to 0.001 after
        // the twenty-fifth. One more frame must give the exact place.
        EXPECT_THAT(Position(), IsWithin(1.001 - 0.04 * frame, rest));
    }
    Step();
    EXPECT_EQ(Position(), rest);

    shaker.Shake(5, 0);
    Step();
    // A position set during a shake stands: ending the shake must not pull the camera back to the
    // earlier resting place.
    Eye().SetPosition({1, 2, 3});
    shaker.Shake(-1, 0);
    Step();
    EXPECT_EQ(Position(), (Vec3{1, 2, 3}));
}

}  // namespace
