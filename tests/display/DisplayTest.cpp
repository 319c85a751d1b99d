/*
 * Draws small scenes into a headless display, saves a screenshot and checks single pixels of the
 * decoded picture. The fixture supplies a camera, coloured squares and Photograph, which requests
 * the picture, steps a frame and reads the file. The tests cover depth, blending, layers, shadows,
 * image effects, widgets, labels and faulty shaders. The last one opens a window on an offscreen
 * driver and feeds it SDL events to check sound, touch, focus and quitting.
 */
#include <SDL.h>

#include "engine/assets/FolderStore.h"
#include "engine/audio/Speaker.h"
#include "engine/base/Device.h"
#include "engine/base/Files.h"
#include "engine/display/Display.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/Labels.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/types/Describer.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/RawImage.h"
#include "support/ScriptTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr Color red{1, 0, 0}, green{0, 1, 0}, blue{0, 0, 1};

// Ignores alpha and allows a distance of 0.03 over the three channels together, roughly 8 steps of
// 255, to absorb rounding in the picture.
MATCHER_P(Looks, expected, "") {
    *result_listener << ToString(Vec3{arg.r, arg.g, arg.b});
    return Distance(Vec3{arg.r, arg.g, arg.b}, Vec3{expected.r, expected.g, expected.b}) < 0.03f;
}

/// A screen of 100 by 200, on which the camera of `AddCamera` shows 20 pixels to the unit.
class DisplayTest : public Support::ScriptTest {
protected:
    // The size must be set before a test creates the display. "flat" hides what is behind it, and
    // "glass" is blended over it by its alpha.
    DisplayTest() {
        Device::Current().screenWidth = 100;
        Device::Current().screenHeight = 200;
        WriteFile("content/flat.material.json", R"({"shader": "builtin:Unlit"})");
        WriteFile("content/glass.material.json", R"({"shader": "builtin:Blended"})");
    }

    /// Looks along z, at a blue background.
    Camera& AddCamera() {
        return Spawn(R"({"position": [0, 0, -10], "components": [{"type": "Camera", "orthographic": true,
                         "clearMode": "Color", "backgroundColor": "#0000ff"}]})")
            .RequireComponent<Camera>();
    }

    // The scale of 2 makes a square 40 pixels wide. Pixel rows count from the bottom and the
    // origin is at (50, 100), so a square at (0, 3) has its centre at (50, 160).
    MeshRenderer& AddSquare(Vec3 position, Color color, std::string_view material = "flat") {
        auto& square = Spawn(fmt::format(R"({{"scale": [2, 2, 2], "components": [{{"type": "MeshRenderer",
                                             "mesh": "builtin:quad", "material": "{}.material.json"}}]}})",
                                         material))
                           .RequireComponent<MeshRenderer>();
        square.GetTransform().SetPosition(position);
        square.color = color;
        return square;
    }

    // A width of 0 keeps the size of the screen; otherwise the height follows in proportion, so 50
    // gives 50 by 100.
    Texture& Photograph(int width = 0) {
        if (!display) display.emplace("Test", true);
        // The request has to come before the step, since the picture is taken of the frame drawn
        // there.
        display->RequestScreenshot(Path("shots/a.png"), width);
        Step();
        Texture& picture = Create<Texture>();
        EXPECT_TRUE(picture.Decode(Files::Read(Path("shots/a.png"))));
        return picture;
    }

    // Created on the first Photograph, unless a test needs it earlier or with a window.
    std::optional<Display> display;
};

TEST_F(DisplayTest, NearHidesFarAndGlassBlendsFromBackToFront) {
    AddCamera();
    // The nearer pane is added first on purpose. Drawn in that order, the opaque red would cover
    // it; from back to front, half green over red gives (0.5, 0.5, 0).
    AddSquare({0, 3, -2}, green.WithAlpha(0.5f), "glass");
    AddSquare({0, 3, -1}, red, "glass");
    // This square covers columns 50 to 90 and the green one behind it 30 to 70. Column 60 is
    // shared and must be red although green is added later; column 40 is green alone.
    AddSquare({1, 0, 0}, red);
    AddSquare({0, 0, 1}, green);
    AddSquare({0, -3, 0}, red).GetTransform().SetEulerAngles({0, 180, 0});
    // A negative scale reverses the winding of the triangles, so the renderer must allow for it or
    // the front would be dropped as a back.
    AddSquare({-2, -3, 0}, red).GetTransform().SetLocalScale({-1, 1, 1});

    const Texture& picture = Photograph();
    EXPECT_THAT(picture.GetPixel(50, 160), Looks(Color{0.5f, 0.5f, 0}));
    EXPECT_THAT(picture.GetPixel(60, 100), Looks(red));
    EXPECT_THAT(picture.GetPixel(40, 100), Looks(green));
    EXPECT_THAT(picture.GetPixel(50, 40), Looks(blue)) << "a back is not drawn";
    EXPECT_THAT(picture.GetPixel(10, 40), Looks(red)) << "a mirrored front is";

    const Texture& small = Photograph(50);
    EXPECT_EQ(small.GetHeight(), 100);
    // Column 30 and row 50 at half size are the same spot as (60, 100) in the full picture.
    EXPECT_THAT(small.GetPixel(30, 50), Looks(red));
}

TEST_F(DisplayTest, CamerasDrawByDepthEachItsOwnLayers) {
    Camera& upper = AddCamera();
    // Created first but drawn second because of its depth. It clears only the depth buffer, so the
    // red of the lower camera stays at column 40, and at column 60 green wins although it lies 5
    // units further back.
    upper.depth = 1;
    upper.clearMode = ClearMode::Depth;
    upper.cullingMask = Layers::MaskOf(4);
    AddCamera().cullingMask = Layers::MaskOf(0);
    AddSquare({0, 0, 0}, red);
    AddSquare({1, 0, 5}, green).GetObject().SetLayer(4);

    const Texture& picture = Photograph();
    EXPECT_THAT(picture.GetPixel(40, 100), Looks(red));
    EXPECT_THAT(picture.GetPixel(60, 100), Looks(green));
}

TEST_F(DisplayTest, TheSunLightsTheGroundAndCastsShadows) {
    // The light falls at 45 degrees, so the shadow of the cube, 9 units up at z = -7, lands on the
    // ground at z = 2. Seen from above at 20 pixels to the unit, that is row 100 + 40 = 140, while
    // row 60 stays lit.
    Spawn(R"({"children": [
        {"position": [0, 20, 0], "rotation": [90, 0, 0], "components": [{"type": "Camera", "orthographic": true}]},
        {"rotation": [45, 0, 0], "components": [{"type": "Light"}]},
        {"scale": [50, 1, 50], "components": [{"type": "MeshRenderer", "mesh": "builtin:plane", "color": "#808080"}]},
        {"position": [0, 9, -7], "components": [{"type": "MeshRenderer", "mesh": "builtin:cube"}]}]})");

    const Texture& picture = Photograph();
    EXPECT_NEAR(picture.GetPixel(50, 60).g, 0.5f, 0.04f);
    EXPECT_LT(picture.GetPixel(50, 140).g, 0.42f) << "the cube is out of view, but its shadow is not";
}

TEST_F(DisplayTest, ImageEffectRunsItsChosenPassWithMaterialAndGlobalValues) {
    struct Effect : ImageEffect {
        void OnRenderImage(RenderTexture& source, RenderTexture& destination) override {
            // The last argument picks pass 1. Pass 0 of the shader returns plain white, so a wrong
            // choice would show at once.
            Graphics::Copy(&source, destination, material, 1);
        }
        Ref<Material> material;
    };
    WriteFile("content/swap.glsl", R"(/*{"properties": {"_Gain": 1}, "passes": [{}, {}]}*/
        uniform vec4 Added;
        vec4 Fragment() { return PASS == 1 ? MainTexture().grba * _Gain + Added : vec4(1.0); })");
    AddSquare({0, 3, 0}, red);
    auto& effect = AddCamera().GetObject().AddComponent<Effect>();
    effect.material = Create<Material>(static_cast<Shader*>(Content().Load("swap.glsl", TypeOf<Shader>())));
    effect.material->SetFloat("_Gain", 0.5f);
    // "Added" is not among the properties of the shader, so its value has to come from the
    // globals. Red swizzled by grba becomes green, times 0.5 plus the added 0.2 of red gives (0.2,
    // 0.5, 0); the blue background gives (0.2, 0, 0.5) in the same way.
    Shader::Globals().SetColor("Added", {0.2f, 0, 0, 0});

    const Texture& picture = Photograph();
    EXPECT_THAT(picture.GetPixel(50, 160), Looks(Color{0.2f, 0.5f, 0}));
    EXPECT_THAT(picture.GetPixel(50, 40), Looks(Color{0.2f, 0, 0.5f}));
}

TEST_F(DisplayTest, WhatIsDrawnByHandInAnUnwatchedFrameIsStillThereLater) {
    display.emplace("Test", true);
    Camera& camera = AddCamera();
    MeshRenderer& square = AddSquare({0, 3, 0}, red);
    // Has the same 1 to 2 shape as the screen, so the picture is not distorted when it is shown
    // later.
    auto& kept = Create<RenderTexture>(20, 40);
    camera.targetTexture = kept;
    camera.Render();
    camera.targetTexture = nullptr;
    // With the square disabled, red can only come from the kept texture. No screenshot is asked
    // for in the frames that follow, and the drawing done by hand must not get lost in them.
    square.SetEnabled(false);
    Step(3);

    Spawn(R"({"components": [{"type": "Canvas"}, {"type": "RawImage"}]})").RequireComponent<RawImage>().texture = kept;
    EXPECT_THAT(Photograph().GetPixel(50, 160), Looks(red));
}

TEST_F(DisplayTest, WidgetsAreClippedFadedAndSortedAmongRenderers) {
    Camera& camera = AddCamera();
    // The mask of 60 by 60 around the centre covers columns 20 to 80 and rows 70 to 130. Row 125
    // therefore shows half red over blue, and row 135 only the background.
    auto& canvas = Spawn(
        R"({"components": [{"type": "Canvas", "renderMode": "ScreenSpace", "planeDistance": 5, "sortingOrder": 1}],
        "children": [{"components": [{"type": "RectTransform", "sizeDelta": [60, 60]}, {"type": "RectMask"},
                                     {"type": "CanvasGroup", "alpha": 0.5}],
                      "children": [{"components": [{"type": "Image", "color": "#ff0000"}]}]}]})");
    canvas.RequireComponent<Canvas>().worldCamera = camera;
    // Sorting order goes before distance. This square lies behind the canvas but is drawn after
    // it, and covers it at column 30; the next one lies in front but is drawn before it, so at
    // column 70 half red is blended over green.
    AddSquare({-1.5f, 0, 0}, green, "glass").sortingOrder = 2;
    AddSquare({1.5f, 0, -8}, green, "glass");

    const Texture& picture = Photograph();
    EXPECT_THAT(picture.GetPixel(50, 125), Looks(Color{0.5f, 0, 0.5f}));
    EXPECT_THAT(picture.GetPixel(50, 135), Looks(blue));
    EXPECT_THAT(picture.GetPixel(30, 100), Looks(green));
    EXPECT_THAT(picture.GetPixel(70, 100), Looks(Color{0.5f, 0.5f, 0}));
}

TEST_F(DisplayTest, LabelsAreDrawnFromTheTopLeftInChineseToo) {
    struct Overlay : Component {
        // The rectangle is measured from the top left, so it fills rows 100 to 200 of the picture.
        // At row 110 only the long middle stroke of the character is left, and without a camera
        // the rest is black.
        void OnLabelPass() override { Labels::Draw({{0, 0, 100, 100}, "中", 100, green}); }
    };
    SceneObject::Create("Overlay").AddComponent<Overlay>();
    const Texture& picture = Photograph();
    EXPECT_THAT(picture.GetPixel(50, 110), Looks(green)) << "the upright stroke";
    EXPECT_THAT(picture.GetPixel(25, 110), Looks(Color::black));
}

TEST_F(DisplayTest, ScriptRecoloursOneRendererAndPhotographsIt) {
    Types types;
    Display::Describe(types);
    display.emplace("Test", true);
    AddCamera();
    MeshRenderer& square = AddSquare({}, Color::white);
    // The copy starts out with the same material. It must stay white when the script colours the
    // original, so writing to material.color may affect one renderer only.
    Instantiate(square).GetTransform().SetPosition({0, 3, 0});
    SetGlobal("square", Ref(square));
    SetGlobal("file", Path("named.png"));
    // The script waits after the request so that the frame is drawn and saved before the file is
    // read. At a width of 50 the two squares lie at rows 50 and 80.
    Play(R"(square.material.color = Engine.Color.New(1, 0, 0, 1)
            Engine.Display.Screenshot(file, 50)
            Engine.WaitFrames(2))");

    Texture& picture = Create<Texture>();
    ASSERT_TRUE(picture.Decode(Files::Read(Path("named.png"))));
    EXPECT_THAT(picture.GetPixel(25, 50), Looks(red));
    EXPECT_THAT(picture.GetPixel(25, 80), Looks(Color::white));
}

TEST_F(DisplayTest, FailuresAreReportedOnceAndDrawingGoesOn) {
    WriteFile("content/broken.glsl", "/*{}*/\nvec4 Fragment() { return nothing; }");
    WriteFile("content/broken.material.json", R"({"shader": "broken.glsl"})");
    AddCamera();
    AddSquare({}, red, "broken");
    // Drawn twice so that the single error expected below proves that a shader is not reported
    // again in each frame.
    Photograph();
    EXPECT_THAT(Photograph().GetPixel(50, 100), Looks(blue));
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("shader broken"), HasSubstr("nothing"))));

    // "plain" is a file, so no picture can be saved beneath it.
    display->RequestScreenshot(WriteFile("plain", "") + "/a.png");
    EXPECT_FALSE(display->FinishScreenshots());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("plain/a.png")));
}

TEST_F(DisplayTest, AWindowPlaysSoundAndTakesTheMouseAsAFingerAndTheWheelAsAPinch) {
    // Both variables must be set before the display opens a window, as the libraries choose their
    // drivers when they start.
    SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
    ::setenv("ALSOFT_DRIVERS", "null", 1);
    display.emplace("Headless", true);
    EXPECT_FALSE(Speaker::HasDevice()) << "headless is silent";
    display.reset();
    display.emplace("Test", false);
    ASSERT_TRUE(display->HasWindow());
    EXPECT_TRUE(Speaker::HasDevice()) << "a window plays sound";
    // The window is scaled by 2 and the screen begins at column 100. The click at (120, 100) thus
    // becomes (120 - 100) / 2 = 10 across and 50 down, which is 150 from the bottom.
    SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 400, 400);  // The screen is then 200 wide, in the middle.
    const auto send = [&](SDL_Event event) {
        SDL_PushEvent(&event);
        display->PollEvents();
        Step();
    };

    struct Witness : Component {
        void OnPause(bool paused) override { seen += paused ? "paused " : "resumed "; }
        void OnFocus(bool focused) override { seen += focused ? "focused " : "unfocused "; }
        std::string seen;
    };
    const Witness& witness = SceneObject::Create("Witness").AddComponent<Witness>();

    send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 120, .y = 100}});
    EXPECT_LT(Distance(Input::GetTouch(0).position, {10, 150}), 0.5f);
    send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    // Minimizing and restoring are each sent twice, yet the witness must hear of each change once.
    for (const auto change : {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED,
                              SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_FOCUS_GAINED})
        send({.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(change)}});
    EXPECT_EQ(witness.seen, "unfocused paused resumed focused ");
    Step(2);

    const auto gap = [] { return Distance(Input::GetTouch(0).position, Input::GetTouch(1).position); };
    // One notch of the wheel puts down two fingers, which move apart over the next frames; that is
    // why the gap is measured twice.
    send({.wheel = {.type = SDL_MOUSEWHEEL, .y = 1}});
    const float before = gap();
    Step(2);
    EXPECT_GT(gap(), before);

    send({.type = SDL_QUIT});
    EXPECT_TRUE(display->IsQuitAsked());
}

}  // namespace
}  // namespace Engine
