/*
 * Runs visual effects in a spawned scene and reads back what they leave behind: the copies a blur
 * draws, the textures, colours and offsets of materials, and the global values of shaders. Objects
 * get their effects through JSON or from the camera manager, then frames are stepped until the
 * result can be compared. Content that arrives through bundles is packed first and its list
 * awaited, because a shader or skin turns up only some frames after it is asked for.
 */
#include "camera/Town.h"
#include "camera/effects/Blur.h"
#include "camera/effects/BlurTextureOnce.h"
#include "camera/effects/ChangeMaterial.h"
#include "camera/effects/ChangeUV.h"
#include "camera/effects/ModelFade.h"
#include "content/bundles/ResourceManager.h"
#include "content/dynamic/AssetMgr.h"
#include "engine/render/Graphics.h"
#include "engine/render/Light.h"
#include "engine/render/Painter.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/RawImage.h"
#include "support/LocalServices.h"
#include "support/game/PackedContent.h"

using namespace Engine;
using namespace testing;

namespace {

/// Notes the width of what is drawn into; for a pass of a material, the pass and the spread too.
struct CopyRecorder : Painter {
    // Recording lasts as long as the object does. Two recorders must not overlap, since the
    // destructor installs no painter at all instead of the one before.
    CopyRecorder() { Install(this); }
    ~CopyRecorder() override { Install(nullptr); }

    bool BeginFrame() override { return true; }

    // The spread is read during the call, so a later round that sets another spread on the same
    // material leaves the earlier entries as they were. A copy without a material is noted as a
    // bare width, which tells it apart from a pass.
    void Copy(Texture*, RenderTexture& target, Material* material, int pass) override {
        copies.push_back(material ? fmt::format("{} {} {}", target.GetWidth(), pass, material->GetFloat("_BlurSpread"))
                                  : std::to_string(target.GetWidth()));
    }

    std::vector<std::string> copies;
};

struct EffectsTest : Town {
    // The argument is spliced into the component list as JSON text, so it has to be one or more
    // complete objects. The renderer stands before it in the list. The sheet is 8 by 2 pixels,
    // which the scale in the frame animation test relies on.
    SceneObject& Model(const std::string& component) {
        WriteFile("content/sheet.png", Support::Png(8, 2));
        WriteFile("content/m.material.json", R"({"shader": "builtin:Lit", "texture": "sheet.png"})");
        return Spawn(R"({"components": [{"type": "SkinnedMeshRenderer", "material": "m.material.json"}, )" + component +
                     "]}");
    }

    // Asks the renderer anew at each call. Effects may give it another material, so a reference
    // kept from before such a change would show the old one.
    static Material& MaterialOf(const SceneObject& model) {
        return *model.RequireComponent<Renderer>().GetSharedMaterial();
    }
};

TEST_F(EffectsTest, TheBlurPassesThePictureOnUntilItsShaderArrivesAndThenRunsItsPasses) {
    // The header comment of the shader declares two passes and the spread, which is what the
    // recorder later sees. Being in a bundle, the shader cannot be there in the frame in which a
    // blur is added.
    PackContent(*this, {{"Bundles/Shaders/Blur.glsl", R"(/*{"properties": {"_BlurSpread": 0}, "passes": [{}, {}]}*/
                                                         vec4 Fragment() { return MainTexture(); })"}});
    AppConst::bDoCutFirstPackage = false;
    bool ready = false;
    BaseBehaviour::resMgr()->Initialize();
    BaseBehaviour::resMgr()->InitResManifest("res", [&] { ready = true; });
    ASSERT_TRUE(StepUntil([&] { return ready; }));

    // One that is destroyed while its request is under way, and the one that takes its place.
    manager.BlurMainCamera(false);
    // Having no material yet proves that the request is still open when the component is destroyed
    // in the next line.
    EXPECT_FALSE(Eye().GetObject().RequireComponent<Blur>().material());
    Destroy(Eye().GetObject().GetComponent<Blur>());
    manager.BlurMainCamera(true);
    Blur& blur = Eye().GetObject().RequireComponent<Blur>();

    CopyRecorder painter;
    Graphics::Start();
    RenderTexture &source = RenderTexture::GetTemporary(104, 50), &result = RenderTexture::GetTemporary(104, 50);
    blur.OnRenderImage(source, result);
    // Without a material the picture goes to a target of the same width, with no pass and no
    // smaller step between.
    EXPECT_THAT(painter.copies, Each("104"));

    ASSERT_TRUE(StepUntil([&] { return blur.material() != nullptr; }));
    // Drops the copies of the direct call, so that the search below sees only a frame drawn by the
    // camera itself.
    painter.copies.clear();
    Step();
    // The picture is first copied down to 216, a fifth of 1080. Passes 0 and 1 then run twice,
    // with the spread growing from 1 to 1.6, and the last copy brings it back to 1080. The search
    // wants these entries side by side but allows other copies around them.
    const std::vector<std::string> passes{"216", "216 0 1", "216 1 1", "216 0 1.6", "216 1 1.6", "1080"};
    EXPECT_TRUE(std::ranges::search(painter.copies, passes)) << PrintToString(painter.copies);
    EXPECT_EQ(blur.rtFormat, RenderTextureFormat::Rgb565);
}

TEST_F(EffectsTest, ABlurredSnapshotHoldsOneTextureHoweverOftenItIsTaken) {
    auto& camera = Spawn(R"({"name": "UICamera", "components": [{"type": "Camera"}]})").RequireComponent<Camera>();
    SceneObject& object = Spawn(R"({"name": "Snapshot", "components": [
        {"type": "RectTransform", "sizeDelta": [104.9, 50]}, {"type": "RawImage"}, {"type": "BlurTextureOnce"}]})");
    auto& blur = object.RequireComponent<BlurTextureOnce>();
    auto& image = object.RequireComponent<RawImage>();
    Scene::SendMessage("Snapshot", "Init", "");  // As the scene binds it.
    blur.GenerateRender();
    // Counted after the first snapshot, so what that one had to create is already included. Five
    // snapshots that each kept a texture would go past the margin of one.
    const std::size_t objects = LiveObjectCount();
    for (int i = 0; i < 5; ++i) blur.GenerateRender();
    EXPECT_LE(LiveObjectCount(), objects + 1);
    EXPECT_EQ(image.texture->GetWidth(), 20);
    EXPECT_FLOAT_EQ(image.GetMaterial()->GetFloat("_blurSize"), 1.9f);
    // The camera must have its target taken away again, or it would go on drawing into the
    // snapshot instead of the screen.
    EXPECT_TRUE(image.IsEnabled() && !camera.targetTexture);

    blur.ReleaseRender();
    EXPECT_FALSE(image.texture);
    Scene::SendMessage("Snapshot", "GenerateRender", "");
    EXPECT_EQ(image.texture->GetWidth(), 20);
    Scene::SendMessage("Snapshot", "ReleaseRender", "");
    EXPECT_FALSE(image.texture);
    blur.DownSampleNum = 0;
    EXPECT_RAISES(blur.GenerateRender(), "DownSampleNum");
}

TEST_F(EffectsTest, AModelGlowsUpAndDownAndIsRestored) {
    SceneObject& model = Model(R"({"type": "ModelFade"})");
    const Material& material = MaterialOf(model);
    // The main texture doubles as the emission map, so the glow follows the picture on the model.
    EXPECT_EQ(material.GetTexture("_EmissionMap"), material.GetMainTexture());
    // The glow peaks at 0.5 after one second and passes 0.25 half a second before and after. The
    // tolerance leaves room for a step that does not land exactly on those times.
    for (const float red : {0.25f, 0.5f, 0.25f}) {
        StepSeconds(0.5);
        EXPECT_NEAR(material.GetColor("_EmissionColor").r, red, 0.025);
    }
    model.RequireComponent<ModelFade>().SetEnabled(false);
    EXPECT_FALSE(material.GetTexture("_EmissionMap"));
    EXPECT_EQ(material.GetColor("_EmissionColor"), Color::black);
}

TEST_F(EffectsTest, ASheetPlaysFromTheTopLeftAndStaysOnItsLastFrame) {
    SceneObject& model =
        Model(R"({"type": "FrameAnimation", "rowCount": 2, "colCount": 2, "isLoop": false, "manualScale": 2})");
    std::vector<Vec2> shown;
    for (int i = 0; i < 50; ++i) {
        Step();
        const Vec2 offset = MaterialOf(model).mainTextureOffset;
        // Keeps an offset only when it changes, so the list gives the order of the frames, however
        // many steps each one lasts. A sheet that began again would add a fifth entry.
        if (shown.empty() || shown.back() != offset) shown.push_back(offset);
    }
    // Texture offsets count from the bottom left, so the upper row of two has a v of 0.5 and is
    // played first.
    EXPECT_THAT(shown, ElementsAre(Vec2{0, 0.5f}, Vec2{0.5f, 0.5f}, Vec2{0, 0}, Vec2{0.5f, 0}));
    // A frame of the 8 by 2 sheet measures 4 by 1. The scales 2 and 0.5 keep that ratio of four,
    // and y stays at 1.
    EXPECT_THAT(model.GetTransform().GetLocalScale(), IsAt(2, 1, 0.5f));

    Model(R"({"type": "FrameAnimation", "colCount": 0})");
    Step(5);
    // Five frames give a single error, so the animation does not complain again in each frame.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("colCount")));
}

TEST_F(EffectsTest, ADieTakesItsSkinFromItsListOrFromADynamicResource) {
    SceneObject& die = Model(R"({"type": "ChangeUV", "go": "#", "materials": ["m.material.json"]})");
    auto& skin = die.RequireComponent<ChangeUV>();
    SetGlobal("skin", &skin);
    // The list counts from zero: with one material, 0 is valid and 1 is refused. Shifting the
    // offset needs a material chosen first, and the refused call leaves uv at 0.
    Lua(R"(
        raises("missing", skin.ChangeGoUV, skin, 3)
        raises("out of range", skin.ResetMaterials, skin, 1)
        equal(skin.uv, 0)
        skin:ResetMaterials(0)
        skin:ChangeGoUV(3)
    )");
    // The skin has seven cells side by side, so number 3 starts at 3/7. The entry in the list
    // keeps its zero offset, which shows that the die shifts a copy and not the shared material.
    EXPECT_EQ(MaterialOf(die).mainTextureOffset, (Vec2{3 / 7.0f, 0}));
    EXPECT_EQ(skin.materials[0]->mainTextureOffset, Vec2{});

    PackContent(*this, {{"DynamicRes/Dice/Gold.material.json", "{}"}});
    Support::LocalServices services(*this);
    // The address has to point at the local server before Init, which asks for the list of dynamic
    // resources.
    AppConst::ResUrlFront = services.web.Url(AppConst::ResUrlPath);
    bool listed = false;
    AssetMgr::Init(nullptr, [&] { listed = true; });
    ASSERT_TRUE(StepUntil([&] { return listed; }));

    SceneObject& doomed = Instantiate(die);
    // The clone asks first and is destroyed while its request is open. The living die then asks
    // for the same resource and must still get its answer.
    doomed.RequireComponent<ChangeUV>().LoadDiceMaterial("Dice/Gold");
    Destroy(&doomed);
    skin.LoadDiceMaterial("Dice/Gold");
    EXPECT_TRUE(StepUntil([&] { return MaterialOf(die).GetName() == "Gold"; }));
}

TEST_F(EffectsTest, LightsAndFogReachTheShaders) {
    SceneObject& object = Spawn(R"({"components": [{"type": "Light", "color": [1, 0.5, 0, 1], "intensity": 2},
        {"type": "SimpleLightController", "FirstCharacterLight": "#"}, {"type": "FogController"}]})");
    StepSeconds(2);
    const PropertyBlock& globals = Shader::Globals();
    // An unrotated light shines along positive z, so the vector that points towards it is negative
    // z. The last component is 1 here and 0 once the object is inactive.
    EXPECT_EQ(globals.GetVector("_FirstLightDir"), (Vec4{0, 0, -1, 1}));
    // Intensity multiplies all four channels, alpha too: (1, 0.5, 0, 1) times 2.
    EXPECT_EQ(globals.GetColor("_FirstLightColor"), (Color{2, 1, 0, 2}));
    EXPECT_EQ(globals.GetColor("_XLightColor"), Color::black);
    // Two seconds give 2 / 20 - 4 = -3.9.
    EXPECT_NEAR(globals.GetFloat("_XGlobalTime"), 2 / 20.0 - 4, 0.01);
    EXPECT_EQ(object.RequireComponent<Light>().cullingMask, 0);
    EXPECT_EQ(globals.GetVector("FogInfo"), (Vec4{0.5f, 4, 0.2f, 0.6f}));
    EXPECT_EQ(RenderSettings::Current().fogEndDistance, 600);

    object.SetActive(false);
    // The globals outlive the object, so the controller has to clear them, or shaders would go on
    // using a light that is gone.
    EXPECT_EQ(globals.GetVector("_FirstLightDir"), Vec4{});
}

TEST_F(EffectsTest, ARenderingModeTakesThePlaceOfTheOneBefore) {
    auto& material = Create<Material>(Shader::Find(Shader::lit));
    ChangeMaterial::SetMaterialRenderingMode(material, RenderingMode::Cutout);
    ChangeMaterial::SetMaterialRenderingMode(material, RenderingMode::Fade);
    // A value outside the enumeration changes nothing: the keyword, blend factor and queue of Fade
    // remain, and no keyword of Cutout is left.
    ChangeMaterial::SetMaterialRenderingMode(material, RenderingMode{9});
    EXPECT_THAT(material.Keywords(), ElementsAre("_ALPHABLEND_ON"));
    EXPECT_EQ(material.GetFloat("_DstBlend"), 10);
    EXPECT_EQ(material.GetRenderQueue(), 3000);
}

}  // namespace
