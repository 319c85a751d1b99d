/*
 * Spawns canvases from JSON and checks where widgets land on screen, what is drawn and in which
 * order, and which vertices images and texts produce. Most expectations are pixel numbers on a
 * screen of 1080 by 1920 with widgets of 100 by 100 where no size is given. BuildDrawList is the
 * common way in: Drawn reduces its result to names, and other tests read clips, tints and textures
 * from it. Layout changes are checked after a stepped frame.
 */
#include "engine/assets/Font.h"
#include "engine/base/Device.h"
#include "engine/render/Camera.h"
#include "engine/widgets/DrawList.h"
#include "engine/widgets/EventSystem.h"
#include "engine/widgets/GridLayout.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/TextLabel.h"
#include "support/Touches.h"

namespace Engine {
namespace {

using namespace Support;
using CanvasTest = EngineTest;

// One name per draw, in drawing order, so a widget that is hidden or has nothing to draw is
// missing from the string.
std::string Drawn(const Camera* camera = nullptr) {
    std::string names;
    for (const WidgetDraw& draw : BuildDrawList(camera)) names += draw.graphic->GetName();
    return names;
}

// Adds up triangle areas without a sign, so winding does not matter, but pieces that overlap or
// leave a gap change the sum.
float AreaOf(const VertexStream& stream) {
    std::vector<WidgetVertex> list;
    stream.CopyTriangles(list);
    float area = 0;
    for (std::size_t i = 0; i < list.size(); i += 3)
        area += Length(Cross(list[i + 1].position - list[i].position, list[i + 2].position - list[i].position)) / 2;
    return area;
}

TEST_F(CanvasTest, RectanglesFollowTheScreenAndSurviveBeingCopied) {
    SceneObject& root = Spawn(R"({"components": [{"type": "Canvas", "referenceResolution": [540, 960]}], "children": [
        {"name": "bar", "components": [{"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1],
            "pivot": [0.5, 1], "sizeDelta": [-20, 50], "anchoredPosition": [0, -5]}]}]})");
    auto& bar = Part<RectTransform>(root, "bar");
    // The canvas scales by 1080 / 540 = 2. The bar is 540 - 20 = 520 wide, so 1040 pixels, and its
    // lower edge is at (960 - 5 - 50) * 2 = 1810.
    EXPECT_EQ(bar.GetScreenRect(nullptr), (Rect{20, 1810, 1040, 100}));

    Device::Current().screenWidth = 540;
    Step();
    // Now the scale is 1 and the canvas 1920 high, which puts the lower edge at 1920 - 5 - 50 =
    // 1865. At this scale a move in world units equals one in canvas units, as the next check
    // relies on.
    EXPECT_EQ(bar.GetScreenRect(nullptr), (Rect{10, 1865, 520, 50}));

    bar.SetPosition(bar.GetPosition() + Vec3{3, -5, 0});
    EXPECT_EQ(bar.GetAnchoredPosition(), (Vec2{3, -10}));
    EXPECT_EQ(RectTransform::On(bar.GetObject().CloneUnder(&root.GetTransform())).GetScreenRect(nullptr),
              bar.GetScreenRect(nullptr));
}

TEST_F(CanvasTest, TheDrawListIsOrderedFadedAndClipped) {
    SpawnCanvas(*this, R"(
        {"name": "a", "components": [{"type": "Image"}, {"type": "RectMask"}, {"type": "CanvasGroup", "alpha": 0.5}],
         "children": [
            {"name": "b", "components": [{"type": "Image"}, {"type": "Canvas", "overrideSorting": true, "sortingOrder": 1}]},
            {"name": "c", "position": [60, 0, 0], "components": [{"type": "Image"}, {"type": "RectMask"}]},
            {"name": "x", "active": false, "components": [{"type": "Image"}]},
            {"name": "y", "components": [{"type": "Image"}, {"type": "Canvas", "enabled": false}]}]},
        {"name": "d", "components": [{"type": "RawImage"}]})");
    // x is inactive and the canvas of y is disabled, so neither is drawn; b sorts itself after
    // everything else with order 1.
    ASSERT_EQ(Drawn(), "acdb");
    const auto draws = BuildDrawList(nullptr);
    // a spans 490 to 590 across and c, moved by 60, spans 550 to 650; 40 pixels are common to
    // both.
    EXPECT_EQ(draws[1].clip, (Rect{550, 910, 40, 100}));
    EXPECT_EQ(draws[2].tint.a, 1);
    // b leaves the order and the mask of a through its own canvas, but still fades with a's group.
    EXPECT_EQ(draws[3].tint.a, 0.5f);
    EXPECT_FALSE(draws[3].clip);
}

TEST_F(CanvasTest, ACameraCanvasFillsTheViewOfItsCameraAlone) {
    SceneObject& root = Spawn(R"({"children": [
        {"name": "eye", "position": [3, 4, 5], "rotation": [30, 60, 0], "components": [{"type": "Camera"}]},
        {"components": [{"type": "Canvas", "renderMode": "ScreenSpace", "worldCamera": "#eye"}, {"type": "GraphicRaycaster"}],
         "children": [{"name": "a", "position": [400, 800, 0], "components": [{"type": "Image"}]}]}]})");
    Step();
    EXPECT_EQ(Drawn(), "");
    EXPECT_EQ(Drawn(&Part<Camera>(root, "eye")), "a");
    // a reaches from 350 to 450 across, measured from the centre, so 448 hits and 452 misses,
    // however the camera is placed and turned.
    EXPECT_TRUE(EventSystem::Raycast(FromCentre(448, 848)));
    EXPECT_FALSE(EventSystem::Raycast(FromCentre(452, 848)));
}

TEST_F(CanvasTest, ImagesCoverWhatTheirTypeSays) {
    auto& image = Part<Image>(SpawnCanvas(*this, R"({"name": "a", "components": [{"type": "Image"}]})"), "a");
    Sprite& sprite = Create<Sprite>(Create<Texture>(40, 20));
    sprite.border = {5, 5, 5, 5};
    image.SetSprite(&sprite);
    // Only the filled type uses this: three eighths of 10000 is 3750, a shape bounded by the
    // centre and three points on the border. Sliced gives nine quads of four vertices.
    image.SetFillAmount(0.375f);
    image.SetFillMethod(FillMethod::Radial);
    for (const auto& [type, vertices, area] :
         {std::tuple{ImageType::Sliced, 36, 10000}, {ImageType::Tiled, 60, 10000}, {ImageType::Filled, 4, 3750}}) {
        image.SetImageType(type);
        EXPECT_EQ(image.GetVertices().GetVertexCount(), vertices);
        EXPECT_NEAR(AreaOf(image.GetVertices()), area, 0.1);
    }
    image.SetImageType(ImageType::Simple);
    image.SetPreserveAspect(true);
    // Builds the vertices once before the resize, so the next call must notice the new size. The
    // sprite is 2 to 1, so in 20 by 100 it covers 20 * 10 = 200.
    image.GetVertices();
    image.GetRectTransform().SetSize({20, 100});
    EXPECT_NEAR(AreaOf(image.GetVertices()), 200, 0.1);
}

TEST_F(CanvasTest, TextsStayTrueWhenALaterOneMakesTheFontTextureGrow) {
    SceneObject& root =
        SpawnCanvas(*this, R"({"name": "a", "components": [{"type": "TextLabel", "text": "一", "fontSize": 64}]},
        {"name": "b", "components": [{"type": "TextLabel", "fontSize": 250}]})");
    // b has no text yet and draws nothing; its large glyphs arrive only afterwards and force the
    // texture to grow.
    ASSERT_EQ(Drawn(), "a");
    Part<TextLabel>(root, "b").SetText("欢迎光临我们的小店");

    const WidgetDraw first = BuildDrawList(nullptr).front();
    const auto side = static_cast<float>(first.texture->GetWidth());
    // Vertices 0 and 2 are opposite corners, so half their sum, times the side, is the glyph's
    // middle in pixels: 0.25 and 0.5 on a side of 1024 give 384. Coordinates left over from the
    // smaller texture would miss it.
    const Vec2 middle = (first.stream->Vertices()[0].uv0 + first.stream->Vertices()[2].uv0) * (side / 2);
    EXPECT_GT(side, 512);
    EXPECT_EQ(middle, Font::BuiltIn().GetGlyph(U'一', 64).pixels.Center());
}

TEST_F(CanvasTest, AGridAndItsFitterFollowTheChildren) {
    SceneObject& root = SpawnCanvas(*this, R"({"name": "grid", "components": [
        {"type": "SizeFitter", "verticalFit": "PreferredSize"},
        {"type": "GridLayout", "cellSize": [40, 30], "spacing": [10, 10], "padding": [5, 0, 5, 2]}], "children": [
        {"name": "a", "components": [{"type": "Image"}]}, {"name": "b", "components": [{"type": "Image"}]},
        {"name": "c", "components": [{"type": "Image"}]}]})");
    auto &grid = Part<RectTransform>(root, "grid"), &last = Part<RectTransform>(root, "grid/c");
    // Steps a frame first, because the grid and the fitter are compared after a layout pass.
    const auto expect = [&](float height, Vec2 place) {
        Step();
        EXPECT_EQ(grid.GetRect().height, height);
        EXPECT_EQ(last.GetAnchoredPosition(), place);
    };
    // The width left is 100 - 5 - 5 = 90, just enough for two columns of 40 and a gap of 10. c
    // opens the second row: 5 + 20 = 25 across, 2 + 30 + 10 + 15 = 57 down, and the height is 2 +
    // 70 = 72.
    expect(72, {25, -57});
    grid.GetChild(0).GetObject().SetActive(false);
    // A hidden child gives up its cell, so c moves to the second column: 5 + 40 + 10 + 20 = 75.
    expect(32, {75, -17});
    last.SetSiblingIndex(0);
    expect(32, {25, -17});
    // Leaves room for one column; the height of 0 does not last, since the fitter sets it again to
    // 72 for two rows.
    grid.SetSize({60, 0});
    expect(72, {25, -17});
    Destroy(&grid.Find("b")->GetObject());
    expect(32, {25, -17});
}

}  // namespace
}  // namespace Engine
