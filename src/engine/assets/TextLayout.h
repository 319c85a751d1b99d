#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/assets/Font.h"

namespace Engine {

// clang-format off
enum class Alignment {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};
// clang-format on

/// The point of a box that it names, from (0, 0) at the bottom left to (1, 1).
Vec2 AnchorOf(Alignment alignment);

struct TextStyle {
    Ref<Font> font;  ///< The built-in one when there is none.
    int size = 14;
    bool bold = false;
    bool italic = false;
    Alignment alignment = Alignment::UpperLeft;
    float lineSpacing = 1;    ///< In lines.
    float letterSpacing = 0;  ///< In the units of the box.
    bool richText = true;     ///< Obeys <b>, <i>, <size=20> and <color=#ff8000>, each until its closing tag.
    bool wraps = true;        ///< Breaks lines at the box's width: between words, or between Chinese characters.
    bool truncates = false;   ///< Leaves out the lines, after the first, that pass the box's height.

    Font& GetFont() const { return font ? *font : Font::BuiltIn(); }
};

/// What to draw for one character.
struct GlyphQuad {
    std::array<Vec2, 4> corners;  ///< Bottom left, top left, top right, bottom right.
    Rect uv;
    Color color;
};

/// A text set in lines within a box, for widgets and for text in the scene. Without wrapping, an empty box serves as
/// the point to align at.
class TextLayout {
public:
    struct Character {
        char32_t code = 0;
        float size = 0;
        bool bold = false, italic = false;
        std::optional<Color> color;  ///< From a tag.
        Vec2 pen;                    ///< On the baseline.
        float advance = 0;
    };

    TextLayout(std::string_view text, const TextStyle& style, Rect box);

    /// Of the lines together, whatever the box.
    Vec2 GetSize() const { return size; }
    const std::vector<Character>& Characters() const { return characters; }

    /// The upright line, of width 0, before that character; after the last for any greater index.
    Rect GetCaret(std::size_t index) const;

    /// Draws the glyphs that the font's texture still lacks, at `density` pixels to the unit.
    /// A colour from a tag replaces `color`, but for its alpha.
    std::vector<GlyphQuad> MakeQuads(Color color, float density = 1) const;

private:
    struct Line {
        std::size_t begin = 0, end = 0;
        float width = 0, ascent = 0, height = 0;
        Vec2 start;  ///< On the baseline.
    };

    void Read(std::string_view text, const TextStyle& style);
    std::size_t EndOfLine(std::size_t begin, float width) const;
    void AddLine(std::size_t begin, std::size_t end, const TextStyle& style);
    void Place(const TextStyle& style, Rect box);

    Ref<Font> font;
    std::vector<Character> characters;
    std::vector<Line> lines;
    Vec2 size;
};

}  // namespace Engine
