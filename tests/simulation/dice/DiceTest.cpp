/*
 * Follows dice through their animation, their fall and their turn to a result, and checks what the
 * scripts, the sounds, the smoke and the camera make of it. The fixture packs silent clips and
 * starts the sound manager, so that a sound can be recognised by the name of its clip. Each die is
 * spawned with its component, frames are stepped, and the state is read afterwards.
 */
#include "camera/control/CameraManager.h"
#include "content/sound/SoundManager.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Clock.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "simulation/DinerTest.h"
#include "simulation/dice/DiceCheck.h"
#include "support/Sound.h"

using namespace Engine;
using namespace testing;

namespace {

struct DiceTest : DinerTest {
    // The clips are handed to the base class, which packs them before the sound manager is
    // initialized in the body.
    DiceTest()
        : DinerTest({{"Bundles/Audios/Model_Dice_Crash.wav", Support::SilentWav(20)},
                     {"Bundles/Audios/Model_Dice_Stop.wav", Support::SilentWav(20)}}) {
        BaseBehaviour::soundMgr()->Initialize();
    }

    // Lists what is audible at this moment, so a clip has to be long enough to be still playing
    // when a test asks.
    static std::vector<std::string> Sounds() {
        std::vector<std::string> names;
        for (const AudioSource* source : Scene::FindComponents<AudioSource>())
            for (const auto& clip : source->GetAudibleClips()) names.push_back(clip->GetName());
        return names;
    }
};

TEST_F(DiceTest, ARolledDieReportsToTheScriptsAndBumpsTheCamera) {
    // The events at 1, 1.2 and 1.4 s give the three PlayRockStopSound calls in this order, and the
    // end of the state gives FinishRockDice.
    WriteFile("content/die.controller.json", R"({"layers": [{"name": "Base", "states": [
        {"name": "line9", "next": "rest", "behaviours": ["DiceState"], "clip": {"length": 2, "events": [
            {"time": 0.1, "name": "ShowEffect"}, {"time": 1, "name": "FallToGround"},
            {"time": 1.2, "name": "PlayStopSound"}, {"time": 1.4, "name": "PlayStopSound2"},
            {"time": 1.6, "name": "HideEffect"}]}},
        {"name": "rest"}]}]})");
    SceneObject& die = Spawn(R"({"components": [
        {"type": "Animator", "controller": "die.controller.json"}, {"type": "DiceEvent"}], "children": [
        {"name": "Bip001", "children": [{"name": "Dummy001", "children": [
            {"name": "Effect_shazi_yanwu_3"}, {"name": "Effect_shazi_tuowei"}]}]}]})");
    die.SetName("Die");
    const SceneObject& smoke = die.GetTransform().Find("Bip001/Dummy001/Effect_shazi_yanwu_3")->GetObject();
    const Transform& camera = Camera::Main()->GetTransform();
    BaseBehaviour::cameraMgr()->ResetCameraPos(2, camera.GetLocalPosition());

    EXPECT_FALSE(smoke.IsActiveSelf());
    // The camera rests at height 14 and must dip by more than 0.02 early on, well before the die
    // falls to the ground at 1 s. By then the event at 0.1 s has shown the smoke.
    EXPECT_TRUE(StepUntil([&] { return camera.GetLocalPosition().y < 13.98f; }, 0.3));
    EXPECT_TRUE(smoke.IsActiveSelf());
    StepSeconds(5);
    EXPECT_NEAR(camera.GetLocalPosition().y, 14, 1e-4f);
    EXPECT_FALSE(smoke.IsActiveSelf() || die.GetComponent<Animator>()->IsEnabled());
    // Only the crash is played here; the two stop events reach the scripts as calls and start no
    // clip.
    EXPECT_THAT(Sounds(), ElementsAre("Model_Dice_Crash"));
    EXPECT_EQ(Calls(),
              "PlayRockStopSound(Die, fall2Group) PlayRockStopSound(Die, stop1) PlayRockStopSound(Die, stop2) "
              "FinishRockDice(Die)");
}

TEST_F(DiceTest, OnlyTheTraysFloorSoundsAndSmokesAFallenDie) {
    SceneObject& floor =
        Spawn(R"({"position": [50, 0, 0], "scale": [9, 1, 9], "components": [{"type": "BoxCollider"}]})");
    // The wrong name comes first, because the sound of the right one could still be audible in the
    // next round.
    for (const bool isTray : {false, true}) {
        floor.SetName(isTray ? "wallCollider (4)" : "wallCollider (3)");
        SceneObject& die = Spawn(R"({"position": [50, 3, 0], "children": [{"name": "ShaiziYan", "active": false}],
            "components": [{"type": "BoxCollider"}, {"type": "Rigidbody"}, {"type": "DiceCollider"}]})");
        StepSeconds(4);
        const Transform& smoke = die.GetTransform().GetChild(0);
        EXPECT_EQ(smoke.GetObject().IsActiveSelf(), isTray);
        // However the die has come to lie, its smoke must point straight up.
        EXPECT_EQ(smoke.GetForward().y > 0.99f, isTray);
        // The bool is the length of the vector: no name for the other floor, one for the tray.
        EXPECT_EQ(Sounds(), std::vector<std::string>(isTray, "Model_Dice_Stop"));
        Destroy(&die);
    }
}

TEST_F(DiceTest, ASnappedDieKeepsItsFaceUntilTheNextResult) {
    SceneObject& die = Spawn(R"({"position": [50, 12, 0], "rotation": [0, 40, 0], "components": [
        {"type": "BoxCollider"}, {"type": "Rigidbody"}, {"type": "DiceCheck", "result": 1}]})");
    // After a few frames the die is still an ordinary falling body.
    Step(5);
    EXPECT_FALSE(die.GetComponent<Rigidbody>()->IsKinematic());
    StepSeconds(2);
    // There is no floor here. The die has dropped about 1.1 from 12 and is then held in the air.
    EXPECT_NEAR(die.GetTransform().GetPosition().y, 10.9f, 0.11f);
    // The turn keeps the yaw of 40 and changes only the roll, to 270 for result 1 and to 180 for
    // result 6.
    EXPECT_LT(Angle(die.GetTransform().GetRotation(), Quat::Euler({0, 40, 270})), 0.1f);
    EXPECT_EQ(Clock::GetTimeScale(), 1.2f);

    // A new result turns the die where it is, without another throw.
    die.GetComponent<DiceCheck>()->SetResult(6);
    StepSeconds(1);
    EXPECT_LT(Angle(die.GetTransform().GetRotation(), Quat::Euler({0, 40, 180})), 0.1f);
}

}  // namespace
