/*
 * Runs the camera's helper components and the OptimizeMain functions in small scenes and checks
 * what they leave behind: published figures, label text, shadow flags, enabled renderers,
 * positions and scales. Cases spawn objects from JSON, let frames pass and then assert, partly in
 * C++ and partly in Lua scripts that reach the same components through their bindings. The waits
 * matter, because results appear after some frames or, for the processor load, come from a
 * sampling thread. The scripts that wait for frames themselves are run with Play, the others with
 * Lua.
 */
#include <chrono>

#include "camera/optimize/OptimizeMain.h"
#include "camera/probes/CpuUsageCounter.h"
#include "camera/probes/Eliminate.h"
#include "camera/probes/FPS.h"
#include "engine/base/Clock.h"
#include "engine/base/Device.h"
#include "engine/base/Loop.h"
#include "engine/render/Labels.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "support/game/GameTest.h"

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class SceneHelperTest : public Support::GameTest {
protected:
    // Lua's assert returns all its arguments. The outer parentheses in find cut that down to the
    // object, so the path does not slip in as an extra argument of the surrounding call.
    SceneHelperTest() {
        Lua("Vec3 = Engine.Vec3; function find(path) return (assert(Engine.SceneObject.Find(path), path)) end");
    }

    /// At the origin, looking along z.
    SceneObject& SpawnCamera(std::string_view moreComponents = "") {
        // The extra components are pasted straight behind the camera's, so a non-empty argument
        // has to begin with a comma.
        return Spawn(fmt::format(R"({{"name": "eye", "tag": "MainCamera", "components": [{{"type": "Camera"}}{}]}})",
                                 moreComponents));
    }

    // Takes bare JSON members without braces. The text must not be empty, since a comma follows
    // it.
    SceneObject& SpawnCube(std::string_view members) {
        return Spawn(
            fmt::format(R"({{{}, "components": [{{"type": "MeshRenderer", "mesh": "builtin:cube"}}]}})", members));
    }
};

// Gives the same answer to whatever is called, until a test assigns another one.
struct MemoryHost : Host {
    std::string Call(const std::string&, const std::vector<Argument>&) override { return answer; }
    std::string answer;
};

}  // namespace

TEST_F(SceneHelperTest, TheProbesPublishTheRateAndTheLoadAndStopAtOnce) {
    Device::Current().processorCount = 1 << 12;  // However busy the machine, the load stays below 100 %.
    Lua("OptimizeMain.Init()");
    // The starting value of 30 still stands after 13 frames. The 14th publishes the measured rate,
    // 50 for frames of 0.02 s.
    Step(13);
    EXPECT_EQ(OptimizeMain::FPS, 30);
    Step();
    EXPECT_NEAR(OptimizeMain::FPS, 50, 1e-3);

    auto& fast = SceneObject::Create("fast").AddComponent<CpuUsageCounter>();
    auto& slow = SceneObject::Create("slow").AddComponent<CpuUsageCounter>();
    // This one is left alive for Loop::Shutdown to end, while "slow" is ended by Destroy. If
    // either way waited out the interval of an hour, the limit of one real second below would be
    // broken.
    SceneObject::Create("lingering").AddComponent<CpuUsageCounter>().updateInterval = 3600;
    fast.updateInterval = 0.02f;
    slow.updateInterval = 3600;
    EXPECT_TRUE(StepUntil([] { return OptimizeMain::CpuUsage.ends_with("% CPU"); }, 1e6));

    // The slow samplers are asleep for an hour: a destruction, or the player's exit, wakes and joins them.
    const auto began = std::chrono::steady_clock::now();
    Destroy(&slow);
    Step();
    Loop::Shutdown();
    EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(1));
}

TEST_F(SceneHelperTest, TheOverlayShowsTheRateAndTheHostsMemoryFigures) {
    const auto memory = std::make_shared<MemoryHost>();
    host->behind = memory;
    FPS& overlay = SceneObject::Create("overlay").AddComponent<FPS>();
    // The answer is split at the dashes: the third field is the free memory and the fourth the
    // memory in use. The peak of 123 comes from this first answer and stays when the second one
    // brings "1,024".
    memory->answer = "a-b-900MB-123MB";
    overlay.callAndroid();
    memory->answer = "a-b-800MB-1,024";
    StepSeconds(1.1);
    EXPECT_EQ(Labels::All()[0].text, "a-b-800MB-1,024\n系统剩余内存:800MB\napp占用内存:1,024\napp占用内存峰值:123\n");
    EXPECT_EQ(Labels::All()[1].text, "FPS:50");
}

TEST_F(SceneHelperTest, ShadowSwitchesFollowTheHeightAndTheDistance) {
    SpawnCamera(R"(, {"type": "PlannerShadowSet", "high": 2.5})");
    const Renderer& cube = *SpawnCube(R"("name": "cube", "position": [0, 0, 40])").GetComponent<Renderer>();
    Step();
    Lua(R"lua(
        find("cube"):AddComponent(PlannerOnlySetHigh):ResetShadowHigh(0)
        OptimizeMain.AddEliminate(find("cube"), true)
    )lua");
    Step(10);
    EXPECT_EQ(cube.properties.GetFloat("_PlannerShadowHigh"), 2.5f);
    EXPECT_EQ(cube.GetObject().GetComponents<Eliminate>().size(), 1u);
    EXPECT_TRUE(cube.castsShadows);
    // At a distance of 40 the cube keeps its shadow on the initial graphics tier and loses it
    // within five frames on tier 3, so distance alone does not decide.
    RenderSettings::Current().graphicsTier = 3;
    Step(5);
    EXPECT_FALSE(cube.castsShadows);
}

TEST_F(SceneHelperTest, AMapsPropsTurnIntoStillMeshesAndFarAreasHide) {
    WriteFile("content/once.controller.json", R"({"layers": [{"states": [{"name": "Open", "clip": {}}]}]})");
    Spawn(R"({"name": "MapNode", "children": [{"name": "kitchen", "children": [
        {"name": "Area", "children": [{"name": "Area_03", "children": [{"name": "own"}]},
            {"name": "Area_08", "children": [{"name": "near"}]}, {"name": "Area_09", "children": [{"name": "far"}]}]},
        {"name": "Scenes", "children": [{"name": "Prefab_Mill", "components": [{"type": "Animator", "controller": "once.controller.json"}],
            "children": [{"name": "sail", "components": [{"type": "SkinnedMeshRenderer", "mesh": "builtin:cube"}]}]}]}]}]})");
    // The still copy "sail_mr" takes the place of the skinned mesh, and ShowSkinnedMesh swaps the
    // two back. ShowMesh needs the entries of smrs as well, so emptying that list makes it raise.
    // The hidden area is looked up with SceneObject.Find itself, because the find helper would
    // raise on nil.
    Lua(R"lua(
        AppConst.bNewVersion = false
        OptimizeMain.AddRenderCtrl(find("kitchen"))
        local mill = find("Prefab_Mill"):GetComponent(Velmor.SceneTool.RenderCtrl)
        assert(find("own"):GetComponent("RenderCtrl") and not mill:GetComponent("Animator").enabled)
        assert(mill.renderers[1].object == find("sail_mr") and mill.renderers[1].enabled and not mill.smrs[1].enabled)
        OptimizeMain.ExpandMesh(mill.transform, 5)
        equal(mill.renderers[1].bounds.size, Vec3.New(4, 4, 4))

        mill:ShowSkinnedMesh()
        assert(mill.smrs[1].enabled and not mill.renderers[1].enabled)
        mill.smrs = {}
        raises("out of range", mill.ShowMesh, mill)

        OptimizeMain.HideOutBuilding(find("own"), 0)
        assert(find("own") and find("far") and not Engine.SceneObject.Find("near"))
    )lua");
}

TEST_F(SceneHelperTest, PointerEventsOnAColliderReachLua) {
    SpawnCamera();
    SpawnCube(R"("name": "cube", "position": [0, 0, 5])");
    // The cube lies straight ahead, so a touch at (540, 960), the middle of the screen, hits it
    // and one at (10, 10) misses. The second argument tells whether the pointer is over the
    // object: true while dragging on it, false on release elsewhere. Storing it through tostring
    // keeps an event without that argument ("nil") apart from an event that never came (nil).
    Play(R"lua(
        raises("is missing", OptimizeMain.IsInView, Vec3.forward)
        OptimizeMain.SetUseCameraTrans(find("eye").transform)
        assert(OptimizeMain.IsInView(Vec3.forward) and not OptimizeMain.IsInView(-Vec3.forward))

        local heard = {}
        OptimizeMain.CreateEventMouse(find("cube"), function(name, over) heard[name] = tostring(over) end)
        Engine.Inject.TouchDown(Engine.Vec2.New(540, 960)); Engine.WaitFrames(3)
        equal(heard.OnMouseDown, "nil"); equal(heard.OnMouseDrag, "true")
        Engine.Inject.TouchMove(Engine.Vec2.New(10, 10)); Engine.WaitFrames(2)
        Engine.Inject.TouchUp(); Engine.WaitFrames(2)
        equal(heard.OnMouseUp, "false"); equal(heard.OnMouseExit, "nil")
    )lua");
}

TEST_F(SceneHelperTest, MarkersShowOnlyInViewAsTheRegistryChanges) {
    SpawnCamera(R"(, {"type": "CameraCulling"})");
    for (const char* name : {"first", "second"})
        Spawn(fmt::format(
            R"({{"name": "{}", "position": [0, 0, 10], "components": [{{"type": "Engine.Image"}}, {{"type": "CullingRegister"}}]}})",
            name));
    // One marker is destroyed and the other put behind the camera in the same frame, so the
    // culling has to cope with a shrunken registry and still update the one that remains.
    Play(R"lua(
        local first, second = find("first"):GetComponent(Engine.Image), find("second"):GetComponent(Engine.Image)
        assert(not first.enabled)
        Engine.WaitFrames(2); assert(first.enabled and second.enabled)
        Engine.Object.Destroy(first.object)
        second.transform.position = Vec3.New(0, 0, -10)
        Engine.WaitFrames(2); assert(not second.enabled)
    )lua");
}

TEST_F(SceneHelperTest, OccludeesHideOffScreenUntilARayHitsThem) {
    SpawnCamera(
        R"(, {"type": "IOCcam", "tags": "Houses,Trees", "layerMsk": -1, "samples": 200, "raysFov": 60, "preCullCheck": true, "hideDelay": 6})");
    // At depth 10 the portrait view reaches about 3.2 to each side. The collider, halved to a
    // width of 7, spans 5.5 to 12.5 and so lies outside, although the mesh itself begins at 2. The
    // wall is handled even though its tag equals no entry of the list.
    SpawnCube(R"("name": "wall", "tag": "House", "position": [9, 0, 10], "scale": [14, 4, 1])");
    // HaltonSequence mirrors the digits of the index behind the point: 6 is 110 in base 2, which
    // becomes 0.011, or 0.25 + 0.125 = 0.375.
    Play(R"lua(
        AppConst.iocCamSwitch = true
        local eye, wall = find("eye"):GetComponent(IOCcam), find("wall"):GetComponent(Engine.MeshRenderer)
        equal(eye:HaltonSequence(6, 2), 0.375)
        eye:UpdateInfo()
        Engine.WaitFrames(12); equal(wall.enabled, false)
        equal(wall:GetComponent(Engine.BoxCollider).size, Vec3.one / 2)
        wall.transform.position = Vec3.New(0, 0, 10)
        Engine.WaitFrames(4); equal(wall.enabled, true)
    )lua");
}

TEST_F(SceneHelperTest, AnEffectReachesAMovingTargetAndMayBeSentOnFromItsCallback) {
    // The goal arrives at 8 after 0.1 s, the spark needs 0.4 s. After 10 frames, or 0.2 s, the
    // spark is halfway to where the goal is now, at 4. The callback then stops the clock and sends
    // the spark on with a duration of 0, which has to arrive without any time passing. The error
    // raised by the second callback is logged and does not undo the arrival.
    Play(R"lua(
        local goal, spark = Engine.SceneObject.New("goal").transform, Engine.SceneObject.New("spark"):AddComponent(EfxMove)
        Engine.Tween.Move(goal, Vec3.New(0, 0, 8), 0.1)
        spark:SetTarget(goal, 0.4, "first", function(param)
            equal(param, "first"); near(spark.transform.position, goal.position)
            goal.position, Engine.Clock.timeScale = Vec3.up, 0
            spark:SetTarget(goal, 0, nil, function() error("raised") end)
        end)
        Engine.WaitFrames(10); near(spark.transform.position.z, 4)
        Engine.WaitFrames(20); equal(spark.transform.position, Vec3.up)
    )lua");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("raised")));
}

TEST_F(SceneHelperTest, TimedBehavioursPopInWalkAndRunOnInAPause) {
    WriteFile("content/cat.controller.json", R"({"layers": [{"states": [{"name": "Idle"},
        {"name": "Walk", "clip": {"tracks": [{"position": [[0, 0, 0, 0], [1, 0, 0, 1]]}]}}]}]})");
    SpawnCamera().GetTransform().SetEulerAngles({0, 40, 0});
    // With a scale of 2, the pop-in is seen to end at the object's own scale and not at 1.
    Spawn(
        R"({"name": "cat", "scale": [2, 2, 2], "components": [{"type": "Animator", "controller": "cat.controller.json"}, {"type": "ScaleModel"},
        {"type": "lujing", "_animator": "#", "targetPos": [0, 0, 1], "walkAnimName": "Walk", "idleAnimName": "Idle"}]})");
    Spawn(
        R"({"name": "sign", "components": [{"type": "test", "animatorTrans": "#figure", "animName1": "Walk", "animName2": "Idle"}],
        "children": [{"name": "figure", "components": [{"type": "Animator", "controller": "cat.controller.json"}]}]})");
    // The walk takes 1 s, so 0.8 s falls within it and 1.6 s after it. At the first check the cat
    // is still scaled to zero and "figure" cannot be found; by the second both have appeared, and
    // the sign has taken the camera's yaw of 40. The particles must then multiply with the time
    // scale at 0, so ParticleReal cannot depend on scaled time.
    Play(R"lua(
        local function plays(path, state) return find(path):GetComponent("Animator"):GetCurrentState():IsName(state) end
        Engine.WaitSeconds(0.8)
        assert(plays("cat", "Walk") and not Engine.SceneObject.Find("figure"))
        equal(find("cat").transform.localScale, Vec3.zero)
        Engine.WaitSeconds(0.8)
        assert(plays("cat", "Idle") and plays("figure", "Walk"))
        equal(find("cat").transform.position, Vec3.forward); equal(find("cat").transform.localScale, Vec3.one * 2)
        near(find("sign").transform.eulerAngles.y, 40)

        Engine.Clock.timeScale = 0
        local smoke = Engine.SceneObject.New("smoke"):AddComponent(Engine.ParticleSystem)
        smoke.object:AddComponent("ParticleReal")
        Engine.WaitFrames(25); assert(smoke.particleCount >= 4)
    )lua");
}
