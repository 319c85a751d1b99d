/*
 * Turns text into one textured rectangle for each glyph that has a visible box. Both `Measure` and
 * `AddTo` split the text into lines, add up glyph advances for the widths and shift by the pivot,
 * so the placed lines match the measured area. Lines run downwards, towards smaller y.
 */
#include "engine/render/Lettering.h"

#include <algorithm>

#include "engine/assets/Font.h"
#include "engine/assets/Sprite.h"
#include "engine/base/Text.h"

namespace Engine {
namespace {

std::vector<std::u32string> Lines(std::string_view text) {
    // Starting with one line gives empty text the height of a line, and a final line break adds an
    // empty line.
    std::vector<std::u32string> lines(1);
    for (const char32_t character : Text::ToUtf32(text)) {
        if (character == '\n')
            lines.emplace_back();
        else
            lines.back() += character;
    }
    return lines;
}

float WidthOf(const std::u32string& line, const Font& font, float size) {
    float width = 0;
    for (const char32_t character : line) width += font.GetAdvance(character, size);
    return width;
}

}  // namespace

Rect Lettering::Measure() const {
    const auto em = static_cast<float>(size);
    Vec2 extent;
    for (const std::u32string& line : Lines(text))
        extent = {std::max(extent.x, WidthOf(line, font, em)), extent.y + font.GetLineHeight(em)};
    // With the pivot at (0, 1) and an extent of 100 by 40, this is (0, -40, 100, 40): the text
    // hangs below the origin.
    return {-pivot.x * extent.x, -pivot.y * extent.y, extent.x, extent.y};
}

void Lettering::AddTo(Geometry& geometry, Color color) const {
    const auto em = static_cast<float>(size);
    const std::vector<std::u32string> lines = Lines(text);

    // The texture may grow while glyphs are added, so all are asked for before any is placed.
    for (const std::u32string& line : lines)
        for (const char32_t character : line) font.GetGlyph(character, size, bold);
    const Vec2 atlas = Sprite::WholeOf(font.GetTexture()).Size();

    // The pen's y is the baseline of the line, one ascent below its top.
    Vec2 pen{0, Measure().Max().y - font.GetAscent(em)};
    for (const std::u32string& line : lines) {
        pen.x = -pivot.x * WidthOf(line, font, em);
        for (const char32_t character : line) {
            const auto [box, pixels] = font.GetGlyph(character, size, bold);
            if (box.width > 0)
                geometry.AddRect(
                    {pen.x + box.x, pen.y + box.y, box.width, box.height},
                    {pixels.x / atlas.x, pixels.y / atlas.y, pixels.width / atlas.x, pixels.height / atlas.y}, color);
            pen.x += font.GetAdvance(character, em);
        }
        pen.y -= font.GetLineHeight(em);
    }
}

}  // namespace Engine
