/*
 * Spawns components from JSON, steps frames and compares what they did to sprites, vertices, sizes
 * and positions. The JSON stands in for authored prefabs, so the tests also cover how fields and
 * references are read. Most expected numbers follow from elapsed time, which makes the number of
 * steps before a check part of the test. Objects are left to run for a few frames first where a
 * component needs its start.
 */
#include "core/components/CAnimActor.h"
#include "core/components/CMultiProgressBar.h"
#include "core/components/CObjectFollow.h"
#include "core/components/CParticleScale.h"
#include "core/components/CUIParticle.h"
#include "core/components/SmoothFollow.h"
#include "core/components/TweenAnimation.h"
#include "core/components/TweenMove.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "support/game/GameTest.h"
#include "support/game/PackedContent.h"

using namespace Engine;
using namespace Velmor::Component;
using testing::ElementsAre;

namespace {

class ComponentTest : public Support::GameTest {
protected:
    // The sprites named in the JSON must exist before a test spawns its object. Their names
    // without the extension are what the tests compare.
    ComponentTest() {
        for (const std::string name : {"a", "b", "c"}) WriteFile("content/" + name + ".png", Support::Png());
    }
};

}  // namespace

TEST_F(ComponentTest, ACopyOfATemplateNamesItsOwnParts) {
    // The panel is a copy of the spawned template. Its "#title" has to lead to the copy's own
    // child, which the parent check in Lua proves: a reference still tied to the template would
    // have another parent. Type numbers count from 0 and Lua indices from 1, so type 2 is
    // "imgValue" while `varTypes[3]` is "txtValue".
    SetGlobal("panel", &Instantiate(Spawn(R"({"children": [{"name": "title", "components": [{"type": "CText"}]}],
        "components": [{"type": "CPrefabVar", "varData": [{"name": "title", "type": "Text", "txtValue": "#title"}]}]})")));
    Lua(R"lua(
        local vars = panel:GetComponent(Velmor.Component.CPrefabVar)
        local entry = vars:GetVarArray()[1]
        assert(rawequal(entry, vars.varData[1]))
        equal(entry[vars:GetVarNameByType(entry.type)].transform.parent, panel.transform)
        equal(vars.varTypes[3], "txtValue"); equal(vars:GetVarNameByType(2), "imgValue"); equal(vars:GetVarNameByType(9), nil)
    )lua");
}

TEST_F(ComponentTest, AnActorLoopsPausesAndStaysStopped) {
    SceneObject& object = Spawn(R"({"components": [{"type": "SpriteRenderer"}, {"type": "CAnimActor", "loopDelay": 0.5,
        "initialAnimation": "walk", "animations": [{"name": "walk", "frames": ["a.png", "b.png", "c.png"]}, {"name": "none"}]}]})");
    auto& actor = *object.GetComponent<CAnimActor>();
    const auto shown = [&] { return object.GetComponent<SpriteRenderer>()->sprite->GetName(); };
    int loops = 0;
    actor.EventAnimationComplete.Add([&](CAnimActor&, const std::string&) { ++loops; });

    Step();  // From 1 by 0.58 in each frame.
    // 1 + 0.58 = 1.58 shows sprite 2, counted from 0, which is "c".
    EXPECT_EQ(shown(), "c");
    Step(20);
    // At the end of a loop the actor rests on its first sprite for `loopDelay` before it plays
    // again.
    EXPECT_TRUE(actor.JustFinished() && !actor.IsPlaying());
    EXPECT_EQ(shown(), "a");
    Step(8);
    EXPECT_TRUE(actor.IsPlaying());

    // A frame past the end is held to the last one, and 50 frames later the actor must not have
    // started again.
    actor.GotoAndStop(99);
    Step(50);
    EXPECT_EQ(shown(), "c");
    actor.SwitchAnimation("none");
    // The animation has no frames, so there is none to pick. `loops` staying at 1 shows that an
    // empty animation does not count as completed.
    actor.PlayRandomFrame();
    Step(50);
    EXPECT_EQ(loops, 1);
}

TEST_F(ComponentTest, AFrameAnimationWaitsAndThenRunsThroughItsSprites) {
    const auto animated = [&](const char* sprites) {
        return Spawn(fmt::format(R"({{"components": [{{"type": "UIFrameAnimation", "time": 0.05, "sprites": {}}}],
            "children": [{{"name": "Animation", "components": [{{"type": "Engine.Image"}}]}}]}})",
                                 sprites))
            .GetComponentInChildren<Image>();
    };
    const Image* image = animated(R"(["a.png", "b.png"])");
    // An empty sprite list has to get through the same frames without an error. Its image is not
    // looked at.
    animated("[]");
    std::string seen;
    for (int i = 0; i < 9; ++i) Step(), seen += image->GetSprite() ? image->GetSprite()->GetName() : "-";
    // Three frames pass with no sprite, then a and b follow, b is held for three frames, and the
    // run starts over.
    EXPECT_EQ(seen, "---abbbab");
}

TEST_F(ComponentTest, ParticlesBecomeTurnedQuadsOfTheirSheet) {
    // No speed and no radius keep the single particle at the origin, so its corners depend on size
    // and rotation alone. Half of 10 puts them 5 away, and the quarter turn brings the first to
    // (-5, 5).
    SceneObject& object =
        Spawn(R"({"components": [{"type": "CUIParticle"}, {"type": "ParticleSystem", "rate": 0, "burst": 1,
        "startSize": 10, "startSpeed": 0, "startRotation": 90, "startLifetime": 1, "emitter": {"radius": 0},
        "textureSheet": {"enabled": true, "tilesX": 4, "tilesY": 2}}]})");
    // At 0.56 of a life of 1 the eight tiles give 0.56 * 8 = 4.48, so tile 4 counted from 0:
    // column 0, row 1. That is u from 0 to 0.25 and v from 0.5 to 1.
    StepSeconds(0.56);
    const auto vertices = object.GetComponent<CUIParticle>()->GetVertices().Vertices();
    ASSERT_EQ(vertices.size(), 4u);
    EXPECT_LT(Distance(vertices[0].position, {-5, 5, 0}), 1e-4);
    EXPECT_EQ(std::pair(vertices[0].uv0, vertices[2].uv0), std::pair(Vec2{0, 0.5f}, Vec2{0.25f, 1}));
    // With no particle system beside it the component switches itself off.
    EXPECT_FALSE(SceneObject::Create("bare").AddComponent<CUIParticle>().IsEnabled());
}

TEST_F(ComponentTest, ScalingKeepsEachSystemsOwnSizesWhenAnotherIsGone) {
    SceneObject& effect = Spawn(R"({"components": [{"type": "CParticleScale"}], "children": [
        {"components": [{"type": "ParticleSystem", "startSize": 1}]},
        {"components": [{"type": "ParticleSystem", "startSize": 7, "emitter": {"shape": "Box", "scale": [1, 2, 3]}}]}]})");
    // Were the original sizes matched by position, the remaining system would now take the size 1
    // of the destroyed one and scale to 2 instead of 14.
    Destroy(&effect.GetTransform().GetChild(0));
    Step();
    const auto& system = *effect.GetComponentInChildren<ParticleSystem>();
    effect.GetComponent<CParticleScale>()->SetScale(2);
    EXPECT_EQ(std::pair(system.startSize, system.emitter.scale), std::pair(14.0f, Vec3{2, 4, 6}));
    // Resetting returns to the stored 7 and does not divide the current size.
    effect.GetComponent<CParticleScale>()->ResetScale();
    EXPECT_EQ(system.startSize, 7);
}

TEST_F(ComponentTest, AuthoredTweensPulseAndFill) {
    SceneObject& bar =
        Spawn(R"({"components": [{"type": "RectTransform", "sizeDelta": [100, 50]}, {"type": "CMultiProgressBar"},
            {"type": "TweenAnimation", "tweenType": "SizeDelta", "type_": "Restart", "loops": 1, "endSizeMultiple": 1.2, "duration": 0.6}],
        "children": [{"name": "FillMiddle", "components": [{"type": "Engine.Image"}]},
                     {"name": "FillTop", "components": [{"type": "Engine.Image"}]}]})");
    auto& fills = *bar.GetComponent<CMultiProgressBar>();
    Step();
    fills.Reset();
    fills.SetValue(0.8f);
    // Both run over the same 0.6 seconds: the tween reaches its full size, 100 * 1.2 by 50 * 1.2,
    // while the upper fill is still on its way.
    bar.GetComponent<TweenAnimation>()->SetPlay(true);
    StepSeconds(0.6);
    bar.GetComponent<TweenAnimation>()->SetPlay(false);
    // The middle fill takes the new value at once and the top one trails it. After 0.6 seconds it
    // has covered 0.6 * 0.6 = 0.36 of the way, so 0.288.
    EXPECT_EQ(fills.fillMiddle->GetFillAmount(), 0.8f);
    EXPECT_NEAR(fills.fillTop->GetFillAmount(), 0.8 * 0.36, 1e-3);
    // A stopped tween must stay at the size it reached and not fall back to 100 by 50.
    StepSeconds(0.3);
    EXPECT_LT(Distance(bar.GetComponent<RectTransform>()->GetSizeDelta(), {120, 60}), 1e-3);
}

TEST_F(ComponentTest, AMoveMayBeStartedFromItsCallbackAndARaisingOneRunsOnce) {
    SetGlobal("icon", &Spawn(R"({"components": [{"type": "RectTransform"}, {"type": "TweenMove"}]})"));
    // The move is linear: after 0.2 of 0.5 seconds it is at 10 * 0.4 = 4. Its callback starts a
    // second move of no duration, whose own callback raises. The move must count as finished by
    // then, or the callback would run and raise again in the next frame.
    Play(R"lua(
        local move, Vec2 = icon:GetComponent(TweenMove), Engine.Vec2
        raises("is missing", move.DoAnchoredPosition, move, Vec2.New(), 1, nil)
        Engine.WaitFrames(1)
        move:DoAnchoredPosition(Vec2.New(10, 0), 0.5, function()
            move:DoAnchoredPosition(Vec2.New(0, 7), 0, function() error("raised") end)
        end)
        Engine.WaitSeconds(0.2); near(icon.transform.anchoredPosition.x, 4)
        Engine.WaitSeconds(1); equal(icon.transform.anchoredPosition, Vec2.New(0, 7)); equal(move:IsMove(), false)
    )lua");
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("raised")));
}

TEST_F(ComponentTest, ACallbackThatStartsTheNextMoveOutlivesItsOwnReplacement) {
    // What the first callback holds lives as long as the callback runs.
    static std::vector<std::string> arrivals;
    // A local type cannot use the test's automatic variables, which is why `arrivals` is static.
    struct Held {
        ~Held() { arrivals.push_back("released"); }
    };
    auto& move =
        *Spawn(R"({"components": [{"type": "RectTransform"}, {"type": "TweenMove"}]})").GetComponent<TweenMove>();
    Step();
    // The shared pointer lets copies of the callback hold one `Held`, so "released" is written
    // once, when the last copy goes. Starting the next move replaces the callback that is running.
    // If that destroyed it at once, "released" would come before "first".
    move.DoAnchoredPosition({10, 0}, 0, [&move, held = std::make_shared<Held>()] {
        // A negative duration ends like a zero one, and its callback arrives in a later frame,
        // after the first has been released.
        move.DoAnchoredPosition({0, 7}, -1, [] { arrivals.push_back("back"); });
        arrivals.push_back("first");
    });
    Step(3);
    EXPECT_THAT(arrivals, ElementsAre("first", "released", "back"));
    EXPECT_FALSE(move.IsMove());
}

TEST_F(ComponentTest, FollowersTrackTheirTargets) {
    SceneObject& rig = Spawn(R"({"components": [{"type": "SmoothFollow"}, {"type": "CObjectFollow"}],
        "children": [{"name": "Camera", "tag": "MainCamera", "components": [{"type": "Camera"}]}]})");
    Transform& hero = Spawn(R"({"position": [10.7, 300.2, 5]})").GetTransform();
    Transform& hills = Spawn(R"({"position": [0, 1, 2]})").GetTransform();
    EXPECT_EQ(Camera::Main()->eventMask, 0);

    rig.GetComponent<SmoothFollow>()->SetActiveTarget(hero, 32, 128, 50);
    rig.GetComponent<CObjectFollow>()->AddItem("hills", FollowType::ObjectFollowCamera, 0.2f, nullptr, &hills);
    // The rig jumps to its place with no frame in between: 10.7 + 32 = 42.7 and 300.2 - 128 =
    // 172.2 lose their fractions, and z is taken over as it is.
    EXPECT_EQ(rig.GetTransform().GetPosition(), (Vec3{42, 172, 5}));
    StepSeconds(1);
    EXPECT_LT(Distance(rig.GetTransform().GetPosition(), {42, 172, 5}), 50);
    StepSeconds(5);
    // The hills move by a share of 0.2 along x, 10.7 * 0.2 = 2.14, and keep their y and z.
    EXPECT_LT(Distance(hills.GetPosition(), {2.14f, 1, 2}), 1e-3);
}

TEST_F(ComponentTest, ADelayedObjectAppearsWithAllItsDescendants) {
    const SceneObject& object =
        Spawn(R"({"components": [{"type": "Delay", "delayTime": 0.5}], "children": [{"active": false}]})");
    StepSeconds(0.4);
    EXPECT_FALSE(object.IsActiveSelf());
    StepSeconds(0.2);
    // The child was authored as inactive, so switching on the parent alone would leave it hidden.
    EXPECT_TRUE(object.GetTransform().GetChild(0).GetObject().IsActiveInHierarchy());
}
