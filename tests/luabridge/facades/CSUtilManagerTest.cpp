/*
 * Drives the Lua object `util` through small staged scenes and checks what its calls leave behind
 * in components, shaders, logs and the host. A test first writes the content and shaders it needs,
 * builds objects under `root` with Stage, then runs a script that calls an operation and reads the
 * effect back with `get` and `at`. Scripts that wait for frames or seconds go through Play and the
 * others through Lua, with C++ stepping the engine where time must pass between scripts. Calls
 * within a test share one scene, so later checks often rest on what earlier ones changed.
 */
#include "content/update/UpdateManager.h"
#include "core/config/Deployment.h"
#include "engine/assets/SceneLoader.h"
#include "engine/base/Clock.h"
#include "engine/base/Device.h"
#include "engine/base/Preferences.h"
#include "engine/render/Painter.h"
#include "engine/render/RenderTexture.h"
#include "luabridge/facades/FacadeTest.h"

using namespace Engine;
using namespace testing;

namespace {

struct CSUtilManagerTest : FacadeTest {};

// While only Velmor/Scene exists, asking for level 1 leaves the quality reported as high. The
// levels take hold once Velmor/Scene-Alpha has been added too, which is why the second shader is
// created after the first call.
TEST_F(CSUtilManagerTest, GraphicsLevelsNeedBothShaders) {
    Stage(R"({"name": "Eye", "tag": "MainCamera", "components": [{"type": "Engine.Camera"}]})");
    const Shader& opaque = AddShader("Velmor/Scene");
    Lua("util:SetGraphics(1); assert(util:IsHighGraphicsQuality())");
    const Shader& transparent = AddShader("Velmor/Scene-Alpha");

    // Each row gives the requested level, the stored TerribleMachine value, the tier reported
    // afterwards and the LOD limit put on both shaders. Level 3 yields tier 2 and limit 350. The
    // last row shows that tier and limit are separate: level 7 with a stored 0 reports tier 0 as
    // level 1 does, but has limit 300 instead of 100.
    const struct {
        int level, terrible, tier, lod;
    } cases[] = {{3, 1, 2, 350}, {2, 1, 1, 300}, {1, 1, 0, 100}, {7, 0, 0, 300}};
    for (const auto [level, terrible, tier, lod] : cases) {
        Preferences::SetInt("TerribleMachine", terrible);
        Lua("util:SetGraphics(" + std::to_string(level) + ")");
        EXPECT_EQ(Eval<int>("util:GetCurGraphicsQuality()"), tier);
        // Level 3 is the only row that leaves the camera without a depth texture. It runs first,
        // so the rows after it also prove that a lower level turns the texture back on.
        EXPECT_EQ(Eval<bool>("get('Eye', 'Camera').rendersDepthTexture"), level != 3);
        EXPECT_THAT((std::array{opaque.maximumLod, transparent.maximumLod}), Each(lod));
    }
}

TEST_F(CSUtilManagerTest, TheProbeRoundsAndRefusesAnInstant) {
    Stage("");
    // The two rates lie on either side of a rounding border: 22.4 is reported as 22 in tier 1, and
    // 22.6 as 23 in tier 3. Only the first row spells out the tuple type; the second brace list is
    // converted to it.
    for (const auto [rate, expected, tier] : {std::tuple{22.4, 22, 1}, {22.6, 23, 3}}) {
        // A step of 1 / rate seconds makes simulated time run at exactly that frame rate, so the
        // result does not depend on the speed of the machine. At 22.4 the 40 steps below cover
        // about 1.79 seconds.
        Clock::SetStep(1 / rate);
        Lua("util:BeginCheckFPS()");
        Step(40);
        Lua("util:EndCheckFPS()");
        EXPECT_EQ(Eval<int>("util:GetCurFPS()"), expected);
        EXPECT_EQ(Eval<int>("util:GetGraphicsFPSTier()"), tier);
    }
    // No step runs between begin and end here, so there is nothing to divide frames by. Both
    // readers must raise an error that mentions NaN instead of returning a number. EndCheckFPS
    // itself does not raise; the failure appears when the value is read.
    Lua(R"(util:BeginCheckFPS(); util:EndCheckFPS()
           raises("NaN", util.GetCurFPS, util); raises("NaN", util.GetGraphicsFPSTier, util))");
}

TEST_F(CSUtilManagerTest, RenderSwitches) {
    // The camera sits at MainCamera/Camera without the MainCamera tag, so the script can tell
    // operations that work on the untagged camera from the one that needs the tag. On, Gone and
    // Off differ in whether they are active and whether they live until the switches are turned
    // back on.
    Stage(R"({"name": "MainCamera", "children": [{"name": "Camera", "components": [
                 {"type": "Engine.Camera"}, {"type": "Animator"}, {"type": "PostProcessLayer"},
                 {"type": "PostProcessVolume", "effects": [{"kind": "Bloom"}, {"kind": "MotionBlur", "active": false}]}]}]},
             {"name": "On", "components": [{"type": "ParticleSystem"}, {"type": "Animator"}, {"type": "MeshRenderer"}]},
             {"name": "Gone", "components": [{"type": "ParticleSystem"}, {"type": "Animator"}]},
             {"name": "Off", "active": false, "components": [{"type": "ParticleSystem"}, {"type": "MeshRenderer"}]})");
    // ResetLayerCullDistances leaves the list empty until the camera is tagged, then puts 80 in
    // the first of 32 entries and 0 in the last. Turning motion blur on is expected to leave Bloom
    // inactive. The particle switch must restore only what it turned off: Gone is destroyed in
    // between to show that a dead entry is tolerated, and Off, inactive from the start, must stay
    // inactive. The animator switch spares the animator on the camera. The last call needs
    // MainCamera inactive, since that is what makes the camera search fail.
    Lua(R"(local eye = "MainCamera/Camera"
           local camera, volume = get(eye, "Camera"), get(eye, "PostProcessVolume")
           util:ChangePostProcessState(false); assert(not get(eye, "PostProcessLayer").enabled and volume.enabled)
           util:ChangePostProcessVolumeState(false); assert(not volume.enabled)
           util:ChangeCameraMotionBlur(true); assert(not volume.effects[1].active and volume.effects[2].active)
           util:ResetLayerCullDistances(80); equal(#camera.layerCullDistances, 0)
           camera.object.tag = "MainCamera"
           util:ResetLayerCullDistances(80); equal(camera.layerCullDistances[1], 80); equal(camera.layerCullDistances[32], 0)

           util:ChangeMRShadowsState(root)
           assert(not get("On", "Renderer").castsShadows and get("Off", "Renderer").castsShadows)
           util:ChangeAnimatorState(false); assert(not get("On", "Animator").enabled and get(eye, "Animator").enabled)
           util:ChangeParticleSysState(false); assert(not at("On").activeSelf)
           Engine.Object.Destroy(at("Gone"))
           util:ChangeParticleSysState(true); assert(at("On").activeSelf and not at("Off").activeSelf)
           util:ChangeAnimatorState(true); assert(get("On", "Animator").enabled)

           raises("IOCcam", util.ChangeIOCcamState, util, root.object, true)
           at("MainCamera"):SetActive(false)
           raises("main camera", util.ChangeCameraMotionBlur, util, true))");
}

TEST_F(CSUtilManagerTest, PickingAndThePointer) {
    // Box is placed five units along z, on the line through the middle of the view, so a pick from
    // the screen centre can reach it once it has a collider. The Image under UI gives the canvas
    // something to hit at the centre but not at the corner point (1, 1).
    Stage(R"({"name": "Eye", "tag": "MainCamera", "components": [{"type": "Engine.Camera"}]},
             {"name": "Box", "position": [0, 0, 5]},
             {"name": "UI", "components": [{"type": "Engine.Canvas"}],
              "children": [{"components": [{"type": "Engine.Image"}]}]})");
    // Every refusal is checked before the thing that lifts it: the canvas query raises until a
    // GraphicRaycaster is added, and touch index 0 is out of range until a finger is down. Touch
    // indices count from 0, unlike Lua lists. Two frames pass after TouchDown so that the input
    // has been taken up before it is read. The high camera pick stays nil until an object named
    // HighCamera with a camera hangs under Eye. The random position must keep the height of its
    // centre, here 2.
    Play(R"(local middle, canvas = V2(540, 960), get("UI", "Canvas")
            raises("GraphicRaycaster", util.IsPointerOverUIObject, util, canvas, middle)
            util:AddGraphicRaycaster(at("UI")); util:AddBoxCollider(at("Box"))
            assert(util:IsPointerOverUIObject(canvas, middle) and not util:IsPointerOverUIObject(canvas, V2(1, 1)))
            equal(util:GetCameraPointerSelectGObj(), nil); assert(not util:CheckIsPointerOverGameObject2())
            raises("out of range", util.GetInputTouchPhase, util, 0)

            Engine.Inject.TouchDown(middle); Engine.WaitFrames(2)
            equal(util:GetInputTouchCount(), 1); near(util:GetInputTouchPhase(0).position, middle)
            assert(util:CheckIsPointerOverGameObject() and util:CheckIsPointerOverGameObject2())
            equal(util:GetCameraPointerSelectGObj(), at("Box")); equal(util:GetHighCameraPointerSelectGObj(), nil)
            local high = Engine.SceneObject.New("HighCamera")
            high.transform:SetParent(root:Find("Eye")); high:AddComponent(Engine.Camera)
            equal(util:GetHighCameraPointerSelectGObj(), at("Box"))
            equal(util:GetRandomSpherePos(V3(1, 2, 3), 9).y, 2))");
}

TEST_F(CSUtilManagerTest, PlatformActionsAndTheUpdateCheck) {
    Stage(R"({"name": "Reporter", "components": [{"type": "LogViewer"}]})");
    // The host is primed with the reply for action 4321, so both calls can show that its answer
    // comes back to Lua unchanged.
    host->answers[4321] = "done";
    Lua(R"(equal(util:DoPlatActionStr(4321, nil), "done"); equal(util:DoPlatAction(4321, "x"), "done")
           assert(util:isAndroidSys() and not util:isEditor() and not util:isiOSSys())
           util:CreateReporter(); assert(get("Reporter", "LogViewer").isShown)
           util:CheckUpdateRes())");
    // The host also records what it was sent. The nil passed to DoPlatActionStr arrives as an
    // empty string, while "x" arrives as it is.
    EXPECT_THAT(host->Actions(4321), ElementsAre("", "x"));
    // The check started by the script finishes over later frames, so the engine is stepped until
    // the manager reports success, not read straight away.
    EXPECT_TRUE(StepUntil([] { return BaseBehaviour::updateMgr()->bResUpdateOK; }));

    // DebugMode is switched on only now, after the ordinary check has run its course. With it on,
    // the callback must be called before CheckUpdateRes returns, because the assert follows in the
    // same script with no step between. The table is handed over as `self`.
    AppConst::DebugMode = true;
    Lua("local t = {}; util:CheckUpdateRes(t, function(self) self.called = true end); assert(t.called)");
}

TEST_F(CSUtilManagerTest, ACompletionHandlerIsRemovedByItsObjectTableAndFunction) {
    WriteFile("content/a.skeleton.json", R"({"animations": {"wave": 1}, "skins": ["winter"]})");
    // Both objects can play the same animation, so B serves as a wrong target for a removal. A
    // starts inactive, and its completions must still be counted after InitSkeletonGraphic.
    Stage(R"({"name": "A", "active": false, "components": [{"type": "SkeletonGraphic", "data": "a.skeleton.json"}]},
             {"name": "B", "components": [{"type": "SkeletonGraphic", "data": "a.skeleton.json"}]})");
    // At time scale 2 the one-second loop completes every 0.5 seconds, so 1.2 seconds hold two
    // completions. `twice` is registered two times and reaches 2 x 2 = 4, while `once` removes
    // itself during its first call and stays at 1; that removal must not make the registration
    // after it miss its turn. Deleting with another object or another function changes nothing. A
    // matching delete takes away one registration, not both, so the next completion adds one and
    // gives 5.
    Play(R"(local a, twice, once = at("A"), {n = 0}, {n = 0}
            local function count(t)
                t.n = t.n + 1
                if t == once then util:DeleteSkeletonGraphicCompleteFunc(a, t, count) end
            end
            for _, t in ipairs {twice, once, twice} do util:AddSkeletonGraphicCompleteFunc(a, t, count) end
            util:DeleteSkeletonGraphicCompleteFunc(at("B"), twice, count)
            util:DeleteSkeletonGraphicCompleteFunc(a, twice, print)
            util:SetSkeletonGraphicTimeScale(a, 2); util:InitSkeletonGraphic(a, "wave", true)
            Engine.WaitSeconds(1.2); equal(twice.n, 4); equal(once.n, 1)
            util:DeleteSkeletonGraphicCompleteFunc(a, twice, count)
            Engine.WaitSeconds(0.5); equal(twice.n, 5)
            util:SetSkeletonSkin(a, "winter"); equal(get("A", "SkeletonGraphic").skin, "winter"))");
}

TEST_F(CSUtilManagerTest, Animators) {
    WriteFile("content/a.controller.json", R"({"layers": [{"name": "Base", "states": [
        {"name": "Idle", "clip": {"length": 2, "loop": true}}, {"name": "Wave", "clip": {"length": 3}}]}]})");
    // The animator sits on A and not on `root`, which separates operations that search the
    // children from those that look only at the transform they are given.
    Stage(R"({"name": "A", "components": [{"type": "Animator", "controller": "a.controller.json"}]})");
    // Playing Idle at normalised time 2.25 means two full loops and a quarter: 0.5 of its 2
    // seconds have passed and 1.5 are left. Without an animator of its own, `root` gets the
    // fallback 0.1, and an unknown clip has length 1. ForceCrossFade is called while a fade to
    // Wave is still running; Wave must then count as the current state and Idle as the next, so
    // the new fade is not dropped.
    Lua(R"(local a, animator = at("A"), get("A", "Animator")
           equal(util:GetAnimationLenBy(a, "Wave"), 3); equal(util:GetAnimationLenBy(a, "Jump"), 1)
           assert(util:HadLoopingAnim(root) and util:IsAnimatorLoopingNow(a.transform) and not util:IsAnimatorLoopingNow(root))
           animator:Play("Idle", 0, 2.25)
           near(util:GetAnimatorAnimLeftTime(a.transform), 1.5); near(util:GetAnimatorAnimLeftTime(root), 0.1)
           animator:CrossFade("Wave", 1); util:ForceCrossFade(a, "Idle")
           assert(animator:GetCurrentState():IsName("Wave") and animator:GetNextState():IsName("Idle")))");
    // Only the lookup of the missing clip may warn. The fallback for a transform without an
    // animator stays silent, and an additional warning would break this exact match.
    EXPECT_THAT(Lines(LogKind::Warning), ElementsAre("animationName:Jump not exist"));
}

TEST_F(CSUtilManagerTest, SceneObjects) {
    // The package declares Prop as its tag, which lets the script assign it below. Other is
    // declared nowhere and must be refused.
    PackContent(*this,
                {{"package.json", R"({"title": "", "tags": ["Prop"], "scenes": ["Resources/First.scene.json"]})"},
                 {"Resources/First.scene.json", "{}"}});
    // Particle systems are nested three deep with the innermost object inactive, to show how far
    // each operation descends. N has two kinds of mesh renderer but no text component, so it tests
    // both a narrow switch and a harmless miss.
    Stage(R"({"name": "A", "active": false, "components": [{"type": "ParticleSystem"}], "children": [
                 {"name": "B", "components": [{"type": "ParticleSystem"}], "children": [
                     {"name": "C", "active": false, "components": [{"type": "ParticleSystem"}]}]}]},
             {"name": "M", "components": [{"type": "SkinnedMeshRenderer"}, {"type": "TextMesh"}, {"type": "StyledTextMesh"}]},
             {"name": "N", "components": [{"type": "SkinnedMeshRenderer"}, {"type": "MeshRenderer"}]})");
    // ResetStopFireParticleSys accepts nil, activates A and stops looping in A and A/B, but passes
    // over the inactive C. The tag and layer changes do reach C. Setting text on N, which has no
    // TextMesh, is quietly ignored. The assert around M's shared material matters: without it, two
    // missing materials would compare as equal and hide a failed copy.
    Lua(R"(util:ResetStopFireParticleSys(root:Find("A")); util:ResetStopFireParticleSys(nil)
           local function loops(path) return get(path, "ParticleSystem").loop end
           assert(at("A").activeSelf and not loops("A") and not loops("A/B") and loops("A/B/C"))

           util:SetTransAndChildsWithTag(root, "Prop"); util:GObjChangeLayer(root.object, "UI")
           equal(at("A/B/C").tag, "Prop"); equal(at("A/B/C").layer, 5)
           raises("no tag", util.SetTransAndChildsWithTag, util, root, "Other")
           raises("no layer", util.GObjChangeLayer, util, root.object, "Other")

           util:SetTextMeshText(at("M"), "plain"); util:SetTextMeshProText(at("M"), "styled"); util:SetTextMeshText(at("N"), "")
           equal(get("M", "TextMesh").text .. get("M", "StyledTextMesh").text, "plainstyled")
           util:ChangeMeshRenerderState(at("N"), false)
           assert(not get("N", "MeshRenderer").enabled and get("N", "SkinnedMeshRenderer").enabled)
           get("N", "Renderer").material = Engine.Material.New(Engine.Shader.Find("Lit"))
           util:WorldBoxResetMaterials(at("M"), at("N"))
           equal(assert(get("M", "Renderer").sharedMaterial), get("N", "Renderer").material)
           util:ClearTransformMaterials(root); equal(get("M", "Renderer").sharedMaterial, nil))");
}

TEST_F(CSUtilManagerTest, WidgetsAndButtons) {
    // D starts with an old option and with canvas shader channels of 8, so the test can tell
    // replacing from adding.
    Stage(R"({"name": "A", "components": [{"type": "Engine.Button"}, {"type": "ButtonExtension"}]},
             {"name": "B", "components": [{"type": "Engine.Button"}, {"type": "ButtonExtension"}]},
             {"name": "D", "components": [{"type": "Dropdown", "options": ["old"]}, {"type": "Engine.Canvas", "shaderChannels": 8}]})");
    // The old option is replaced by the names of the children of `root`, in order: ABD. The canvas
    // keeps its 8 and gains 3, giving 11, which after layer Top and order 7 reads "Top711".
    // Copying A's handlers to B makes a press on B report A's object and shrink A to 0.9. Copying
    // back from B to A links the buttons in a circle, yet each click on B must count exactly once.
    // After A is destroyed, a click on B must do nothing and raise nothing.
    Play(R"(util:AddOptions(root:Find("D"), root); equal(table.concat(get("D", "Dropdown").options:ToTable()), "ABD")
            util:AddUICanvas(at("D"), "Top", 7)
            local canvas = get("D", "Canvas")
            equal(canvas.sortingLayer .. canvas.sortingOrder .. canvas.shaderChannels, "Top711"); assert(canvas.overrideSorting)

            local a, b, clicks, presses = root:Find("A"), root:Find("B"), 0, {}
            get("A", "Button").onClick:Add(function() clicks = clicks + 1 end)
            util:AddExtensionButtonDownEvent(get("A", "ButtonExtension"), presses, table.insert)
            util:CopyBtnClickFunc(a, b)
            get("B", "ButtonExtension").onDown:Raise(); equal(presses[1], a.object)
            Engine.WaitSeconds(0.1); near(a.localScale, V3(0.9, 0.9, 0.9))

            util:CopyBtnClickFunc(b, a)
            for round = 1, 2 do get("B", "Button").onClick:Raise(); equal(clicks, round) end
            Engine.Object.Destroy(a.object); get("B", "Button").onClick:Raise(); equal(clicks, 2))");
}

// The operations that the tests above leave out, each read back from what it acts on. A row is {operation,
// {arguments}, expression, expected}; the expression sees the operation's answer as `result`, and globals only.
TEST_F(CSUtilManagerTest, EveryOtherOperationActsOnWhatItNames) {
    /// Sees the clears that nothing on the screen could show without a display.
    struct ClearWatcher : Painter {
        // Each clear is kept as one line of text: size, the depth and color flags, then the
        // background's four channels. A single string comparison can then check them all.
        void Clear(RenderTexture& target, bool depth, bool color, Color background) override {
            clears.push_back(fmt::format("{}x{} {} {} {} {} {} {}", target.GetWidth(), target.GetHeight(), depth, color,
                                         background.r, background.g, background.b, background.a));
        }
        std::vector<std::string> clears;
    } watcher;
    // The painter is installed by address and `watcher` is a local variable, so it has to be
    // uninstalled before this test returns.
    Painter::Install(&watcher);

    OpenBundles({{"Bundles/Shaders.bundle/PlannerShadow.glsl", "/*{}*/"}});
    WriteFile("content/a.skeleton.json", R"({"animations": {"wave": 1}})");
    for (const char* scene : {"First", "Next"}) WriteFile(fmt::format("package/Resources/{}.scene.json", scene), "{}");
    SceneLoader::SetBuiltIn({"Resources/First.scene.json", "Resources/Next.scene.json"});
    // A scene is loaded before anything is staged, so that the switch to Next at the end is a real
    // change from one scene to another.
    SceneLoader::LoadAsync("First", SceneMode::Single);
    Step(1);
    Stage(
        R"({"name": "Eye", "tag": "MainCamera", "components": [{"type": "Engine.Camera"}, {"type": "PostProcessLayer"},
                                            {"type": "PostProcessVolume"}, {"type": "IOCcam"}, {"type": "IOClod"}]},
             {"name": "P", "components": [{"type": "ParticleSystem"}, {"type": "Engine.Button"},
                                          {"type": "SkeletonGraphic", "data": "a.skeleton.json"}]},
             {"name": "G", "components": [{"type": "GridLayout"}, {"type": "Engine.Canvas"}],
              "children": [{"name": "A", "components": [{"type": "RectTransform"}]},
                           {"name": "B", "components": [{"type": "RectTransform"}]}]},
             {"name": "T", "components": [{"type": "TextLabel"}]})");
    AddShader("Velmor/Scene");
    // The date falls after 29 February in a leap year, so the expected day of the year is 31 + 29
    // + 1 = 61. Noon leaves room for a time zone shift without changing the date.
    Clock::SetUnixMilliseconds(1709294400000);  // 1 March 2024, at noon
    Deployment::Load(WriteFile("deployment.json", R"({"pingAddress": "127.0.0.1"})"));
    // With the network marked unreachable, both probes must answer -1, which keeps the outcome
    // independent of the machine's network.
    Device::Current().reachability = Reachability::NotReachable;
    // Rows run in order and build on each other: ResetOutlineCustom does nothing until
    // AddOutlineCustom has made an outline. Expressions are compiled by loadstring and cannot see
    // the script's locals, hence the globals `pings`, `clod`, `planner` and `outline`. Arguments
    // are unpacked up to table.maxn, because a list such as {nil, false} has no reliable length.
    // IOClod is destroyed at the end of the frame, so its absence is checked one frame later, and
    // a second removal must be harmless. The `lua` delimiter is needed since the text contains a
    // parenthesis followed by a quote.
    Play(R"lua(local eye, p, t = get("Eye", "Camera"), at("P"), at("T")
            pings = {}
            local function ping(time) pings[#pings + 1] = time end
            clod = get("Eye", "IOClod")
            BaseBehaviour.GetManager("ResourceManager"):LoadAssetAsync("shaders", {"PlannerShadow"}, Engine.Shader,
                                                                       function(shaders) planner = shaders[1] end)
            Engine.WaitUntil(function() return planner end)
            function outline() local o = get("T", "OutlineCustom") return o and rgba(o.OutlineColor) .. " " .. o.OutlineWidth end
            AppConst.GMMode = true
            local rows = {
                {"TestVelmorScene", {}, "BaseBehaviour.shaderMgr:GetShader('Velmor/Scene').maximumLod", 300},
                {"TestVelmorScene", {150}, "BaseBehaviour.shaderMgr:GetShader('Velmor/Scene').maximumLod", 150},
                {"SetAppTargetFrameRate", {}, "Engine.Clock.targetFrameRate", 30},
                {"SetAppTargetFrameRate", {60}, "Engine.Clock.targetFrameRate", 60},
                {"SetPlannerShadow", {true}, "planner.maximumLod", 100},
                {"SetPlannerShadow", {false}, "planner.maximumLod", 0},
                {"ClearCameraColorBuffer", {}, "result", nil},
                {"ChangePostProcessState2", {eye, false}, "get('Eye', 'PostProcessLayer').enabled", false},
                {"ChangePostProcessVolumeState2", {eye, false}, "get('Eye', 'PostProcessVolume').enabled", false},
                {"SwitchIoccamState", {true}, "AppConst.iocCamSwitch", true},
                {"SwitchIoccamState", {}, "AppConst.iocCamSwitch", false},
                {"RemoveIOClodCom", {at("Eye")}, "Engine.Object.IsAlive(clod)", true},  -- Until the frame's end.
                {"OptimizeInit", {1}, "result", nil},
                {"BeginSample", {"a"}, "result", nil},
                {"EndSample", {}, "result", nil},

                {"GetTimeFrameCount", {}, "result == Engine.Clock.frameCount", true},
                {"GetYear", {}, "result", 2024},
                {"GetDayOfYear", {}, "result", 61},

                {"GetSupportLoginTypes", {}, "result", ""},  -- The platform has not started.
                {"isOpenGM", {}, "result", true},
                {"GetPingProbe", {ping, "127.0.0.1"}, "#pings", 0},  -- It answers later.
                {"CopyStr", {"a"}, "result", nil},
                {"PauseEditor", {}, "result", nil},

                {"AddParticleRealCom", {p}, "get('P', 'ParticleReal') ~= nil", true},
                {"AddRenderCtrlCom", {p}, "get('P', 'Velmor.SceneTool.RenderCtrl') ~= nil", true},
                {"CheckHadParticleSystemComponent", {p}, "result", true},
                {"CheckHadParticleSystemComponent", {t}, "result", false},
                {"SetObjDontDestroy", {p}, "result", nil},  -- The scene load below shows its effect.
                {"ResetOutlineCustom", {t, Engine.Color.New(1, 0, 0, 1), 3}, "outline()", nil},
                {"AddOutlineCustom", {t, Engine.Color.black, 2}, "outline()", "0 0 0 1 2"},
                {"ResetOutlineCustom", {t, Engine.Color.New(1, 0, 0, 1), 3}, "outline()", "1 0 0 1 3"},
                {"InitSkeletonGraphic", {p, "wave", true}, "get('P', 'SkeletonGraphic').state:GetAnimation(0)", "wave"},
                {"InitializeSkeletonGraphic", {p}, "get('P', 'SkeletonGraphic').state:GetAnimation(0)", ""},

                {"SetButtonInteractableValue", {nil, false}, "get('P', 'Button').interactable", true},
                {"SetButtonInteractableValue", {p, false}, "get('P', 'Button').interactable", false},
                {"SetGridLayoutGroupConstraintCount", {t, 3}, "get('T', 'GridLayout')", nil},
                {"SetGridLayoutGroupConstraintCount", {at("G"), 3}, "get('G', 'GridLayout').constraintCount", 3},
                {"ForceSetGridLayout", {at("G")}, "get('G/B', 'RectTransform').anchoredPosition.x ~= get('G/A', 'RectTransform').anchoredPosition.x", true},
                {"SetCanvasChannels", {get("G", "Canvas")}, "get('G', 'Canvas').shaderChannels", 3},
            }
            for _, row in ipairs(rows) do
                local operation, arguments, read, expected = unpack(row)
                local result = util[operation](util, unpack(arguments, 1, table.maxn(arguments)))
                local actual = loadstring("local result = ...; return " .. read)(result)
                local ok, why = pcall(equal, actual, expected)
                assert(ok, operation .. ": " .. tostring(why))
            end
            Engine.WaitFrames(1)
            equal(get("Eye", "IOClod"), nil)
            util:RemoveIOClodCom(at("Eye"))
            raises("GridLayout", util.ForceSetGridLayout, util, t)
            raises("Button", util.SetButtonInteractableValue, util, t, true)
            Engine.WaitUntil(function() return #pings == 1 end)
            util:GetPingProbe(ping)
            Engine.WaitUntil(function() return #pings == 2 end)
            equal(pings[1], -1); equal(pings[2], -1))lua");
    // SetPlannerShadow logs the new limit with the shader's name: true gives 100 and false gives
    // 0. Other operations in the table may log as well, so only the presence of these two lines is
    // required.
    EXPECT_THAT(Lines(), IsSupersetOf({"低配100=PlannerShadow", "高配0=PlannerShadow"}));
    // Exactly one clear is expected, from ClearCameraColorBuffer: the whole screen, depth and
    // color both, to opaque black.
    EXPECT_THAT(watcher.clears, ElementsAre(fmt::format("{}x{} true true 0 0 0 1", Device::Current().screenWidth,
                                                        Device::Current().screenHeight)));
    Painter::Install(nullptr);

    // The object that the scripts kept is the one that outlives a change of scene.
    SceneLoader::LoadAsync("Next", SceneMode::Single);
    Step(2);
    // SetObjDontDestroy was given P, but `root` has to survive as well, since `at` finds P by its
    // path below it.
    EXPECT_TRUE(Eval<bool>("Engine.Object.IsAlive(root) and at('P').activeSelf"));
}

}  // namespace
