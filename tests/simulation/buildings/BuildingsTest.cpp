/*
 * Checks which materials buildings wear and how the selection marker plays. The managers are
 * prepared first, with a shader or a packed bundle, and then the components are driven by
 * colliders, by Lua or by direct calls. Shared materials are compared by pointer, so an unchanged
 * part must still have the very same object and not just an equal one.
 */
#include "content/bundles/ResourceManager.h"
#include "content/dynamic/AssetMgr.h"
#include "content/shaders/ShaderManager.h"
#include "core/config/AppConst.h"
#include "engine/base/Clock.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "simulation/buildings/BuildingMsg.h"
#include "simulation/buildings/BuildingSelecting.h"
#include "support/Touches.h"
#include "support/game/GameTest.h"
#include "support/game/PackedContent.h"

using namespace Engine;
using Support::Part;

namespace {

struct BuildingsTest : Support::GameTest {
    // Written before any test body runs, because the `renderer` fragment refers to this file by
    // name.
    BuildingsTest() { WriteFile("content/brick.material.json", R"({"shader": "builtin:Lit"})"); }

    // Goes into the scene texts as a format argument, so its braces stay single while those of the
    // format strings have to be doubled.
    static constexpr const char* renderer = R"({"type": "MeshRenderer", "material": "brick.material.json"})";
};

TEST_F(BuildingsTest, ABuildingIsTranslucentFromTheFirstEntryToTheLastExit) {
    Shader* alpha = Shader::Find(Shader::blended);
    // Registered before the building is spawned, so that the shader can be found by this name as
    // soon as a body is inside.
    BaseBehaviour::shaderMgr()->AddShader("Velmor/AlphaShaderNormal", alpha);
    SceneObject& building = Spawn(fmt::format(
        R"({{"components": [{}, {{"type": "BoxCollider", "isTrigger": true}}, {{"type": "StaticBuilding"}}]}})",
        renderer));
    const auto isTranslucent = [&] {
        // Two frames let the physics report entries and exits before the material is read. The
        // material is fetched anew each time because the renderer may have been given another one.
        Step(2);
        const Material& material = *building.RequireComponent<Renderer>().GetSharedMaterial();
        return material.shader == alpha && material.GetFloat("_AlphaScale") == 0.5f;
    };
    SceneObject& first =
        Spawn(R"({"components": [{"type": "SphereCollider"}, {"type": "Rigidbody", "isKinematic": true}]})");
    // The clone starts at the same place, so two bodies are inside. When the first moves to x = 9
    // the second still keeps the building translucent.
    SceneObject& second = Instantiate(first);
    EXPECT_TRUE(isTranslucent());
    first.GetTransform().SetPosition({9, 0, 0});
    EXPECT_TRUE(isTranslucent());

    // Switched off with someone inside, and then visited often, which must not pile up materials.
    building.SetActive(false);
    // Destroyed while the building is off, so no exit is seen for it. A count that survived the
    // switch would leave the building translucent for good.
    Destroy(&second);
    building.SetActive(true);
    EXPECT_FALSE(isTranslucent());
    // Counted after the first translucent phase and with nobody inside. The loop puts the body at
    // 0 for even i and at 9 for odd i, so it also ends outside and the two counts can be compared.
    const std::size_t objects = LiveObjectCount();
    for (int i = 0; i < 10; ++i) {
        first.GetTransform().SetPosition({i % 2 * 9.0f, 0, 0});
        EXPECT_EQ(isTranslucent(), i % 2 == 0);
    }
    EXPECT_EQ(LiveObjectCount(), objects);
}

TEST_F(BuildingsTest, ALoadedMaterialGoesOnTheDecoratedPartsOnly) {
    // The bundle has to be packed before the resource manager is initialized and its manifest read
    // in the script below.
    PackContent(*this, {{"Bundles/DynamicRes/Materials/Gold.material.json", "{}"}});
    AppConst::bDoCutFirstPackage = false;
    BaseBehaviour::resMgr()->Initialize();
    SceneObject& building = Spawn(fmt::format(R"({{"components": [{{"type": "BuildingMsg"}}], "children": [
        {{"name": "Mesh_wall", "components": [{0}]}}, {{"name": "Ain_flag", "components": [{0}]}},
        {{"name": "Shadow", "components": [{0}]}}, {{"name": "Mesh_off", "active": false, "components": [{0}]}},
        {{"name": "Mesh_sign", "components": [{0}, {{"type": "TextMesh"}}]}}]}})",
                                              renderer));
    const auto materialOf = [&](const char* part) { return Part<Renderer>(building, part).GetSharedMaterial(); };
    const Material* brick = materialOf("Shadow");
    auto& message = building.RequireComponent<BuildingMsg>();
    SetGlobal("building", &message);

    // Nothing has been loaded yet, so this must leave the old material alone.
    Lua(R"(building:DoReplaceMat(nil, "Gold"))");
    EXPECT_EQ(materialOf("Mesh_wall"), brick);
    // The clone is destroyed while its load is under way; its callback is `error`, so being called
    // would fail the script. ClearMat at the end must change nothing, as AssetMgr has no load
    // under "gold" yet.
    Play(R"(
        local ready
        BaseBehaviour.GetManager("ResourceManager"):InitResManifestLuaFunc("res", {}, function() ready = true end)
        Engine.WaitUntil(function() return ready end)

        local doomed, load = building.object:Clone(), {}
        doomed:GetComponent(BuildingMsg):ChangeMaterial("Gold", {}, error, false)
        Engine.Object.Destroy(doomed)
        building:ChangeMaterial("Gold", load, function(self) self.done = true end, true)
        Engine.WaitUntil(function() return load.done end)
        building:DoReplaceMat(nil, "Gold")
        equal(#building.dic2Uobjs, 0)
        building.matStr = "gold"
        building:ClearMat()
    )");
    EXPECT_EQ(materialOf("Mesh_wall")->GetName(), "Gold");
    // The parts share one loaded material and do not get a copy each.
    EXPECT_EQ(materialOf("Mesh_wall"), materialOf("Ain_flag"));
    // Shadow has neither of the name prefixes, Mesh_off is inactive, and Mesh_sign carries a
    // TextMesh; each of these alone is enough to be left out.
    for (const char* part : {"Shadow", "Mesh_off", "Mesh_sign"}) EXPECT_EQ(materialOf(part), brick) << part;

    // With a load recorded under the name in matStr, the same ClearMat that had no effect in the
    // script now takes the material away.
    AssetMgr::AddResLoad(LoaderBytesVO::New(true, "", "gold"));
    message.ClearMat();
    EXPECT_FALSE(materialOf("Mesh_wall"));
}

TEST_F(BuildingsTest, TheEmptyAnswerOfADevelopmentBuildChangesNoMaterial) {
    SceneObject& building = Spawn(fmt::format(
        R"({{"components": [{{"type": "BuildingMsg"}}], "children": [{{"name": "Mesh_wall", "components": [{}]}}]}})",
        renderer));
    const Material* brick = Part<Renderer>(building, "Mesh_wall").GetSharedMaterial();
    SetGlobal("building", &building.RequireComponent<BuildingMsg>());
    // Set before Initialize. The load is then answered without a material, and DoReplaceMat must
    // not put that emptiness on the wall.
    AppConst::DebugMode = true;
    BaseBehaviour::resMgr()->Initialize();
    Play(R"(local answered
            building:ChangeMaterial("Gold", {}, function() answered = true end, false)
            Engine.WaitUntil(function() return answered end)
            building:DoReplaceMat(nil, "Gold"))");
    EXPECT_EQ(Part<Renderer>(building, "Mesh_wall").GetSharedMaterial(), brick);
}

TEST_F(BuildingsTest, MillTimeCountsFromTheYearOne) {
    Clock::SetUnixMilliseconds(1'700'000'000'123);
    const double time = SceneObject::Create("").AddComponent<BuildingMsg>().GetMillTime();
    // From the year 1 to 1970 there are 62,135,596,800 s; with the 1,700,000,000 s of the clock
    // and its 123 ms that makes the number subtracted here. What remains is the offset of the
    // local time zone, at most 14 hours and a multiple of 15 minutes. A double holds whole numbers
    // of this size exactly.
    const double zone = time - 63'835'596'800'123.0;
    EXPECT_LE(std::abs(zone), 14 * 3'600'000);
    EXPECT_EQ(std::fmod(zone, 15 * 60'000), 0);
}

TEST_F(BuildingsTest, TheMarkerPopsUpOverTheBuildingAndASecondShowStartsAnew) {
    Spawn(R"({"tag": "MainCamera", "position": [0, 0, -10], "components": [{"type": "Camera"}]})");
    SceneObject& ui = Spawn(R"({"children": [
        {"name": "Eye", "position": [0, 0, -10], "components": [{"type": "Camera", "orthographic": true, "orthographicSize": 960}]},
        {"name": "Marker", "children": [{"name": "1"}, {"name": "2"}, {"name": "3"}, {"name": "4"}],
         "components": [{"type": "RectTransform"}, {"type": "BuildingSelecting",
                         "img1": "#Marker/1", "img2": "#Marker/2", "img3": "#Marker/3", "img4": "#Marker/4"}]}]})");
    auto& marker = Part<BuildingSelecting>(ui, "Marker");
    SceneObject& building = SceneObject::Create("Building");
    marker.InitCamera(&Part<Camera>(ui, "Eye"));

    marker.Show(true, &building);
    // The building stands at the origin, in the middle of the main camera's view, so the 50 is
    // purely the lift of the marker above it.
    EXPECT_LT(Distance(marker.GetTransform().GetLocalPosition(), Vec3{0, 50, 0}), 0.01);
    StepSeconds(0.8);
    // Comes while the first show is still running. From here on times count from this call: at
    // 0.32 s img4 must still be at zero, at 1.16 s the marker is still there, and by 1.24 s it is
    // gone.
    marker.Show(true, &building);
    StepSeconds(0.32);
    EXPECT_EQ(marker.img2->GetLocalScale(), Vec3::one);
    EXPECT_EQ(marker.img4->GetLocalScale(), Vec3::zero);
    StepSeconds(0.84);
    EXPECT_TRUE(marker.IsActive());
    StepSeconds(0.08);
    EXPECT_FALSE(marker.IsActive());
}

}  // namespace
