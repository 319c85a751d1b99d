/*
 * Shows text through a label on the element's object, and outlines it by a mesh effect that reads
 * width and colour back from the field. Since these values live in the field, their setters mark
 * the label's vertices dirty to have the mesh built again. The effect is added when a width is
 * first set.
 */
#include "engine/toolkit/TextField.h"

#include "engine/scene/SceneObject.h"
#include "engine/toolkit/Fonts.h"
#include "engine/toolkit/Options.h"
#include "engine/widgets/MeshEffect.h"

namespace Engine::Toolkit {
namespace {

constexpr int defaultFontSize = 36;

/// Draws the outline that the text field on its object asks for.
class Outline final : public MeshEffect {
    void ModifyMesh(VertexStream& stream) override {
        // About the square root of one half, so that the diagonals are as long as the straight
        // directions.
        constexpr float slant = 0.7071f;
        static constexpr Vec2 directions[] = {{1, 0},         {-1, 0},         {0, 1},          {0, -1},
                                              {slant, slant}, {slant, -slant}, {-slant, slant}, {-slant, -slant}};
        const auto& field = GetObject().RequireComponent<TextField>();
        if (!(field.GetOutlineWidth() > 0)) return;

        std::vector<WidgetVertex> body, rim;
        stream.CopyTriangles(body);
        stream.Clear();
        // The straight directions stand first, for the case of four. The triangles grow to 5 times
        // their number, or to 9 times with eight directions.
        for (const Vec2 direction : std::span(directions).first(Options::enhancedTextOutline ? 8 : 4)) {
            // Starts from the unshifted body each time, or the shifts would add up.
            rim = body;
            for (WidgetVertex& vertex : rim) {
                vertex.position += ToVec3(direction * field.GetOutlineWidth());
                vertex.color = ToByteColor(field.GetOutlineColor());
            }
            stream.AddTriangles(rim);
        }
        // Added last so that the letters lie over their outline.
        stream.AddTriangles(body);
    }
};

}  // namespace

void TextField::OnAttach() {
    Element::OnAttach();
    label = GetObject().GetOrAddComponent<TextLabel>();
    label->SetStyle({.font = Fonts::Find({}), .size = defaultFontSize, .alignment = Alignment::MiddleCenter});
}

void TextField::SetFontName(std::string_view name) {
    fontName = name;
    label->SetFont(Fonts::Find(name));
}

void TextField::SetOutlineWidth(float width) {
    outlineWidth = width;
    GetObject().GetOrAddComponent<Outline>();
    label->SetVerticesDirty();
}

void TextField::SetOutlineColor(Color color) {
    outlineColor = color;
    label->SetVerticesDirty();
}

}  // namespace Engine::Toolkit
