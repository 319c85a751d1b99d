/*
 * Checks the mesh and the material that an outline gives to a text label. Some tests hand a stream
 * of quads straight to `ModifyMesh` and compare the vertices with worked values, others go through
 * the label's own vertices. The fixture starts without a canvas, and a test that needs one adds it
 * to the root.
 */
#include "engine/render/Material.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/TextLabel.h"
#include "luabridge/facades/FacadeTest.h"
#include "luabridge/outline/OutlineCustom.h"

using namespace Engine;

namespace {

struct OutlineTest : FacadeTest {
    // The shader is registered and its manager marked as ready before the outline is added. The
    // label is still inactive at that point and is switched on afterwards.
    OutlineTest() {
        AddShader("Velmor/OutlineCustom");
        BaseBehaviour::shaderMgr()->bHadInit = true;
        Stage(R"({"name": "T", "active": false, "components": [{"type": "TextLabel", "text": "a b"}]})");
        Lua("util:AddOutlineCustom(at('T'), Engine.Color.black, 2); at('T'):SetActive(true)");
        text = Eval<TextLabel*>("get('T', 'TextLabel')");
        outline = text->GetObject().GetComponent<OutlineCustom>();
    }

    Canvas& AddCanvas() { return Eval<SceneObject*>("root.object")->AddComponent<Canvas>(); }

    TextLabel* text;
    OutlineCustom* outline;
};

TEST_F(OutlineTest, AGlyphThatLiesRotatedInTheTextureGrowsOnEverySide) {
    AddCanvas();
    outline->useBlendColor = true;
    outline->blendTopColor = {1, 0, 0, 1};
    outline->blendBottomColor = {0, 0, 1, 1};

    // The height drives u and the width drives v, as for a glyph turned by a quarter. Over a quad
    // of 10 by 20, u runs from 0.5 down to 0.3 and v from 0.2 up to 0.4, which gives the bounds
    // expected in `uv1` and `uv2`.
    const auto uvAt = [](Vec3 at) { return Vec2{0.5f - at.y * 0.01f, 0.2f + at.x * 0.02f}; };
    const auto corner = [&](float x, float y) { return WidgetVertex{.position = {x, y, 3}, .uv0 = uvAt({x, y})}; };
    VertexStream stream;
    stream.AddQuad({corner(0, 0), corner(0, 20), corner(10, 20), corner(10, 0)});
    // The same glyph with its corners listed from another start: the result may not depend on
    // their order.
    stream.AddQuad({corner(0, 20), corner(10, 20), corner(10, 0), corner(0, 0)});
    outline->ModifyMesh(stream);

    ASSERT_EQ(stream.GetVertexCount(), 12);
    for (const WidgetVertex& vertex : stream.Vertices()) {
        const bool upper = vertex.position.y > 10;
        // A width of 2 moves 0 to -2, 10 to 12 and 20 to 22, and z stays. The texture coordinates
        // go on along the same slope, so at x = 12 v is 0.44.
        EXPECT_EQ(vertex.position, (Vec3{vertex.position.x > 5 ? 12.0f : -2.0f, upper ? 22.0f : -2.0f, 3}));
        EXPECT_TRUE(Approximately(vertex.uv0, uvAt(vertex.position)));
        EXPECT_TRUE(Approximately(vertex.uv1, {0.3f, 0.2f}) && Approximately(vertex.uv2, {0.5f, 0.4f}));
        EXPECT_EQ(vertex.color, ToByteColor(upper ? outline->blendTopColor : outline->blendBottomColor));
    }
}

TEST_F(OutlineTest, TheEmptyQuadOfASpaceStaysAsItIs) {
    AddCanvas();
    VertexStream stream;
    // A quad without width or height has no slope to extend, and dividing by its size would yield
    // values that are not finite.
    stream.AddQuad({4, 5, 0, 0}, {0.5f, 0.5f, 0, 0}, {});
    outline->ModifyMesh(stream);
    for (const WidgetVertex& vertex : stream.Vertices())
        EXPECT_TRUE(vertex.position == (Vec3{4, 5}) && vertex.uv0 == (Vec2{0.5f, 0.5f}) && vertex.uv2 == vertex.uv0);
    for (const WidgetVertex& vertex : text->GetVertices().Vertices()) EXPECT_TRUE(IsFinite(vertex.uv0));
}

TEST_F(OutlineTest, ItWaitsForACanvasAndTakesItsMaterialAlong) {
    const Ref<Material> material = text->GetMaterial();
    EXPECT_EQ(material->GetFloat("_OutlineWidth"), 2);
    EXPECT_EQ(Graphic::DefaultMaterial().GetFloat("_OutlineWidth"), 0) << "it was outlined while inactive";

    // Without a canvas the bounds are still zero. They need the two extra channels, which are
    // switched on for the canvas once it is there.
    EXPECT_EQ(text->GetVertices().Vertices().front().uv2, Vec2{});
    const Canvas& canvas = AddCanvas();
    StepSeconds(0.2);
    EXPECT_NE(text->GetVertices().Vertices().front().uv2, Vec2{});
    EXPECT_EQ(canvas.shaderChannels, Canvas::Uv1 | Canvas::Uv2);

    Lua(R"(raises("TextLabel", util.AddOutlineCustom, util, Engine.SceneObject.New("Bare"), Engine.Color.black, 1))");
    Destroy(outline);
    // The reference turns false because the material made for the outline is destroyed with it.
    EXPECT_FALSE(material);
}

}  // namespace
