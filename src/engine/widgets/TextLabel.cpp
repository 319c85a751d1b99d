/*
 * Turns a text and its style into quads, and measures it for layouts. A change of either marks the
 * vertices dirty and requests a layout, as the preferred size may differ.
 */
#include "engine/widgets/TextLabel.h"

namespace Engine {

void TextLabel::SetText(std::string_view value) {
    if (text == value) return;
    text = value;
    SetVerticesDirty();
    RequestLayoutOf(GetObject());
}

void TextLabel::SetStyle(const TextStyle& value) {
    style = value;
    SetVerticesDirty();
    RequestLayoutOf(GetObject());
}

TextLayout TextLabel::MakeLayout() const {
    TextStyle shown = style;
    shown.richText &= !tagsShown;
    return {text, shown, GetRectTransform().GetRect()};
}

float TextLabel::GetPreferredWidth() const {
    TextStyle unbounded = style;
    // The rectangle passed below is empty, so nothing may wrap or be cut to it.
    unbounded.wraps = unbounded.truncates = false;
    return TextLayout(text, unbounded, {}).GetSize().x;
}

float TextLabel::GetPreferredHeight() const {
    TextStyle unbounded = style;
    // Wrapping stays as styled, so the result holds for the present width only.
    unbounded.truncates = false;
    return TextLayout(text, unbounded, GetRectTransform().GetRect()).GetSize().y;
}

void TextLabel::BuildVertices(VertexStream& stream) {
    for (const auto& [corners, uv, tint] : MakeLayout().MakeQuads(GetColor(), density)) {
        const auto at = [&](std::size_t corner, Vec2 share) {
            return WidgetVertex{ToVec3(corners[corner]), ToByteColor(tint), uv.Min() + uv.Size() * share};
        };
        stream.AddQuad({at(0, {0, 0}), at(1, {0, 1}), at(2, {1, 1}), at(3, {1, 0})});
    }
    // Read after the quads are made, so that an atlas change during that work does not count as an
    // outside one.
    atlasGeneration = Font::GetAtlasGeneration();
}

}  // namespace Engine
