/*
 * Plays clips, state machines, skeletons and sounds over simulated time and checks poses, events
 * and playing state. The fixture writes a clip and a controller to disk and spawns a robot with
 * one arm and the component under test. Some tests then go on in C++, others in Lua through the
 * global "robot".
 */
#include "engine/animation/Animator.h"
#include "engine/audio/Speaker.h"
#include "engine/scene/SceneObject.h"
#include "engine/types/Describer.h"
#include "support/ScriptTest.h"
#include "support/Sound.h"

using namespace Engine;
using testing::ElementsAre;

namespace {

struct Listener : Component {
    void OnMessage(std::string_view method, const std::string&) override { heard.emplace_back(method); }
    std::vector<std::string> heard;
};

// Disables the animator from within its own exit callback, that is, in the middle of a transition.
struct Freeze : StateBehaviour {
    void OnStateExit(Animator& animator, const StateInfo&, int) override { animator.SetEnabled(false); }
};

class AnimationTest : public Support::ScriptTest {
protected:
    AnimationTest() {
        // Must be registered by name, since the controller file refers to the behaviour as
        // "Freeze".
        Types().Class<Freeze, StateBehaviour>("Freeze");
        WriteFile("content/lift.clip.json",
                  R"({"length": 1, "tracks": [{"path": "arm", "position": [[0, 0, 0, 0], [1, 0, 10, 0]]}],
            "events": [{"time": 0, "name": "begin"}, {"time": 0.5, "name": "middle"}, {"time": 1, "name": "end"}]})");
        // "Idle" moves only the scale and "Lift" only the position, so that the share of each in a
        // blend can be read off separately.
        WriteFile("content/robot.controller.json", R"({"layers": [{"states": [
            {"name": "Idle", "clip": {"length": 2, "loop": true, "tracks": [{"path": "arm", "scale": [[0, 3, 3, 3]]}]}},
            {"name": "Lift", "clip": "lift.clip.json", "next": "Idle", "behaviours": ["Freeze"]}]}]})");
    }

    SceneObject& Robot(std::string_view component) {
        SceneObject& robot =
            Spawn(fmt::format(R"({{"components": [{}], "children": [{{"name": "arm"}}]}})", component));
        SetGlobal("robot", &robot);
        return robot;
    }
};

}  // namespace

TEST_F(AnimationTest, AnAnimatorFadesFiresEachEventOnceAndRunsItsExitBehaviour) {
    SceneObject& robot = Robot(R"({"type": "Animator", "controller": "robot.controller.json"})");
    const Listener& listener = robot.AddComponent<Listener>();
    Animator& animator = *robot.GetComponent<Animator>();
    const Transform& arm = robot.GetTransform().GetChild(0);

    StepSeconds(3);
    // A fade to the state that is already playing is ignored: 3 seconds of a 2-second loop still
    // read as 1.5.
    animator.CrossFade("Idle", 0.1f);
    EXPECT_NEAR(animator.GetCurrentState().normalizedTime, 1.5, 1e-4);

    // The duration is a share of the current state's length: 0.2 of 2 seconds is 0.4 seconds.
    // After 0.2 seconds the fade is half done, so the scale is between 3 and 1 at 2, and the
    // height is half of the 2 that "Lift" has reached.
    animator.CrossFade("Lift", 0.2f);
    StepSeconds(0.2);
    EXPECT_TRUE(animator.GetNextState().IsName("Base.Lift"));
    EXPECT_NEAR(arm.GetLocalScale().x, 2, 1e-4);
    EXPECT_NEAR(arm.GetLocalPosition().y, 1, 1e-4);

    StepSeconds(0.5);
    // The fade is over after 0.7 seconds. The scale, which "Lift" does not animate, is back at its
    // initial value, and the height is 7.
    EXPECT_EQ(animator.GetNextState().fullPathHash, 0);
    EXPECT_EQ(arm.GetLocalScale(), Vec3::one);
    EXPECT_NEAR(arm.GetLocalPosition().y, 7, 1e-4);

    // "Lift" ends after one second and moves on to "Idle", which runs Freeze. Play still works on
    // the disabled animator and starts from the beginning.
    StepSeconds(3);
    EXPECT_THAT(listener.heard, ElementsAre("begin", "middle", "end"));
    EXPECT_FALSE(animator.IsEnabled());
    animator.Play("Lift");
    EXPECT_EQ(animator.GetCurrentState().normalizedTime, 0);
}

TEST_F(AnimationTest, AClipPlayerStopsOnTheLastPose) {
    Robot(R"({"type": "ClipPlayer", "clip": "lift.clip.json"})");
    StepSeconds(2);
    Lua(R"lua(
        local player = robot:GetComponent("ClipPlayer")
        equal(player.isPlaying, false); equal(robot.transform:Find("arm").position.y, 10)
        assert(player:Play("lift") and not player:Play("drop"))
    )lua");
}

TEST_F(AnimationTest, ASkeletonReportsEachLoopsEnd) {
    WriteFile("content/cat.skeleton.json", R"({"animations": {"wave": 0.5}, "skins": ["winter"]})");
    Robot(R"({"type": "SkeletonGraphic", "data": "cat.skeleton.json", "timeScale": 2})");
    Play(R"lua(
        local cat, ends = robot:GetComponent("SkeletonGraphic"), 0
        cat.state.completed:Add(function() ends = ends + 1 end)
        cat.state:SetAnimation(0, "wave", true); Engine.WaitSeconds(1.1); equal(ends, 4)
        cat.state:SetAnimation(0, "wave", false); Engine.WaitSeconds(1); equal(ends, 5)
        raises("has no animation", cat.state.SetAnimation, cat.state, 0, "purr", true)
        raises("has no skin", function() cat.skin = "summer" end)
    )lua");
}

TEST_F(AnimationTest, ASoundSourceKeepsTimeWithOneShotsOverItsLoop) {
    ::setenv("ALSOFT_DRIVERS", "null", 1);
    EXPECT_TRUE(Speaker::OpenDevice());
    WriteFile("content/hum.wav", Support::SilentWav(0.5));
    Robot(R"({"type": "AudioSource", "clip": "hum.wav", "loop": true, "playOnEnable": true})");
    // The pause must stop the clock of the one-shot too: after 0.4 seconds of play it is still
    // audible, since it lasts 0.5. At the end, pitch 2 needs at most 0.25 seconds for the rest of
    // the sound, which is within the 0.32 waited.
    Play(R"lua(
        local source = robot:GetComponent("AudioSource")
        equal(source.clip.length, 0.5)
        source:PlayOneShot(source.clip); equal(#source.audibleClips, 2)
        source:Pause(); Engine.WaitSeconds(2); equal(source.isPlaying, false)
        source:Play(); Engine.WaitSeconds(0.4); equal(#source.audibleClips, 2)
        Engine.WaitSeconds(2); equal(#source.audibleClips, 1)
        source.loop, source.pitch = false, 2
        Engine.WaitSeconds(0.32); equal(source.isPlaying, false)
    )lua");
}
