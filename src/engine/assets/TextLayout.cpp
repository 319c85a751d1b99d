/*
 * Sets a text in lines within a box and turns it into textured quads. The constructor reads the
 * text into characters, cuts these into lines and then places the lines; the steps build on one
 * another, so they have to run in that order. Lines refer to characters by index, and the end of
 * one is the beginning of the next. Carets and quads are worked out on demand from the stored
 * positions, with y growing upwards.
 */
#include "engine/assets/TextLayout.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "engine/base/Text.h"

namespace Engine {
namespace {

// The shift per unit of height: a point 10 above the baseline moves 2 to the right, one 5 below it
// moves 1 to the left.
constexpr float italicSlant = 0.2f;

/// Lets a text fit into a box that was sized from its own measure.
constexpr float slack = 0.01f;

// A known name is swapped for its digits first, so both forms go through the same parsing. Null
// for an unknown name, a wrong length or a character that is not a hexadecimal digit.
std::optional<Color> ParseColor(std::string_view text) {
    static constexpr std::pair<std::string_view, std::string_view> names[] = {
        {"white", "#ffffff"}, {"black", "#000000"},  {"red", "#ff0000"},    {"green", "#008000"},
        {"blue", "#0000ff"},  {"yellow", "#ffff00"}, {"orange", "#ffa500"}, {"grey", "#808080"}};
    for (const auto& [name, digits] : names)
        if (text == name) text = digits;
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;

    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
    // Six digits have no alpha, so they become opaque: ff8000 turns into ff8000ff, which gives the
    // bytes 255, 128, 0 and 255.
    if (text.size() == 7) bits = bits << 8 | 0xFF;
    const auto byte = [&](int shift) { return static_cast<std::uint8_t>(bits >> shift); };
    return ToColor({byte(24), byte(16), byte(8), byte(0)});
}

/// The tags that are open at a place in a text.
class Markup {
public:
    /// Takes a tag off the front of `text`. What is no tag, or closes none, is left to be shown.
    bool TakeTag(std::string_view& text) {
        constexpr std::size_t longestTag = 24;
        // The closing bracket has to be among the first 24 characters, so a lone opening one does
        // not cause a search through a long text.
        const std::size_t close = text.starts_with('<') ? text.substr(0, longestTag).find('>') : text.npos;
        if (close == text.npos || !Obey(text.substr(1, close - 1))) return false;
        text.remove_prefix(close + 1);
        return true;
    }

    // The innermost open tag decides size and colour, and the style serves when there is none. A
    // size below 1 becomes 1.
    TextLayout::Character Dress(char32_t code, const TextStyle& style) const {
        return {.code = code,
                .size = static_cast<float>(std::max(sizes.empty() ? style.size : sizes.back(), 1)),
                .bold = style.bold || bolds > 0,
                .italic = style.italic || italics > 0,
                .color = colors.empty() ? std::nullopt : std::optional(colors.back())};
    }

private:
    // The kinds of tag are tracked apart, so they may overlap: after b, i and /b, italic is still
    // open. False leaves the tag in the text.
    bool Obey(std::string_view tag) {
        if (tag == "b") return ++bolds > 0;
        if (tag == "i") return ++italics > 0;
        if (tag == "/b") return Close(bolds);
        if (tag == "/i") return Close(italics);
        if (tag.starts_with("size=")) return Open(sizes, Text::TryParse<int>(tag.substr(5)));
        if (tag.starts_with("color=")) return Open(colors, ParseColor(tag.substr(6)));
        return (tag == "/size" && Close(sizes)) || (tag == "/color" && Close(colors));
    }

    /// False for a closing tag with nothing open.
    static bool Close(int& open) {
        if (open <= 0) return false;
        --open;
        return true;
    }

    // A value that did not parse opens nothing. A closing tag after it then ends an outer tag of
    // the same kind, or is shown if there is none.
    template <class T>
    static bool Open(std::vector<T>& open, std::optional<T> value) {
        if (value) open.push_back(*value);
        return value.has_value();
    }

    template <class T>
    static bool Close(std::vector<T>& open) {
        if (open.empty()) return false;
        open.pop_back();
        return true;
    }

    int bolds = 0, italics = 0;
    std::vector<int> sizes;
    std::vector<Color> colors;
};

// As a space never comes first, a run of spaces can only be broken after its last one. Punctuation
// likewise stays with what precedes it, even between ideographs.
bool MayBreakBetween(char32_t before, char32_t after) {
    constexpr char32_t firstIdeograph = 0x2E80;
    constexpr std::u32string_view neverFirst = U" ,.!?，。、！？；：）》」』”";
    if (neverFirst.find(after) != neverFirst.npos) return false;
    return before == U' ' || before == U'-' || before >= firstIdeograph || after >= firstIdeograph;
}

}  // namespace

// Relies on the enumerators running in rows of three from the upper left: MiddleRight is 5, so
// column 2 and row 1, which gives (1, 0.5).
Vec2 AnchorOf(Alignment alignment) {
    const int index = Clamp(static_cast<int>(alignment), 0, static_cast<int>(Alignment::LowerRight));
    const int column = index % 3, row = index / 3;
    return {static_cast<float>(column) / 2, 1 - static_cast<float>(row) / 2};
}

TextLayout::TextLayout(std::string_view text, const TextStyle& style, Rect box) : font(style.GetFont()) {
    Read(text, style);
    const float width = style.wraps ? box.width + slack : std::numeric_limits<float>::infinity();
    for (std::size_t begin = 0; begin < characters.size(); begin = lines.back().end)
        AddLine(begin, EndOfLine(begin, width), style);
    // An empty text, or one that ends in a newline, gets an empty line. Thus `lines` is never
    // empty, which GetCaret needs, and a caret can stand below the last newline.
    if (characters.empty() || characters.back().code == U'\n') AddLine(characters.size(), characters.size(), style);
    Place(style, box);
}

void TextLayout::Read(std::string_view text, const TextStyle& style) {
    Markup markup;
    while (!text.empty()) {
        if (style.richText && markup.TakeTag(text)) continue;
        Character& character = characters.emplace_back(markup.Dress(Text::TakeCodePoint(text), style));
        if (character.code == U'\t') character.code = U' ';
        // A newline stays among the characters, with an advance of 0, for EndOfLine to find.
        if (character.code >= U' ')
            character.advance = font->GetAdvance(character.code, character.size) + style.letterSpacing;
    }
}

// Goes on until a character passes the width, then back to the last place for a break, or cuts the
// word if there was none. With a width of 50 and advances of 10, "abc defg" passes at the e and
// gives 4, the index of the d.
std::size_t TextLayout::EndOfLine(std::size_t begin, float width) const {
    std::size_t lastBreak = begin;
    float used = 0;
    for (std::size_t i = begin; i < characters.size(); ++i) {
        const char32_t code = characters[i].code;
        if (code == U'\n') return i + 1;
        if (i > begin && MayBreakBetween(characters[i - 1].code, code)) lastBreak = i;
        used += characters[i].advance;
        // Spaces may hang over the edge. The first character stays however wide it is, so each
        // line takes at least one and the constructor's loop comes to an end.
        if (used > width && i > begin && code != U' ') return lastBreak > begin ? lastBreak : i;
    }
    return characters.size();
}

void TextLayout::AddLine(std::size_t begin, std::size_t end, const TextStyle& style) {
    // The spaces at which a line was broken take no room.
    std::size_t measured = end;
    while (end < characters.size() && measured > begin && characters[measured - 1].code == U' ') --measured;

    Line line{begin, end};
    // An empty line has no character to give it a height, so the style's size does.
    float largest = begin == end ? static_cast<float>(std::max(style.size, 1)) : 0;
    for (std::size_t i = begin; i < end; ++i) {
        largest = std::max(largest, characters[i].size);
        if (i < measured) line.width += characters[i].advance;
    }
    line.ascent = font->GetAscent(largest);
    line.height = font->GetLineHeight(largest);
    lines.push_back(line);
}

// The first loop sets the baselines relative to the top of the text and finds the whole size; only
// then can the second align the lines in the box.
void TextLayout::Place(const TextStyle& style, Rect box) {
    float depth = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        Line& line = lines[i];
        // The characters go along with their lines, so that no character is left without a
        // position.
        if (style.truncates && i > 0 && depth + line.height > box.height + slack) {
            characters.resize(line.begin);
            lines.resize(i);
            break;
        }
        line.start.y = -depth - line.ascent;
        // The spacing counts between lines but not below the last: two lines of height 20 at a
        // spacing of 1.5 measure 50, not 60.
        size = {std::max(size.x, line.width), depth + line.height};
        depth += line.height * style.lineSpacing;
    }

    const Vec2 anchor = AnchorOf(style.alignment);
    // The top edge of the text. In a box from 0 to 100, a text 50 high with an anchor of 0.5 gets
    // 75, and so fills 25 to 75.
    const float top = box.y + size.y + (box.height - size.y) * anchor.y;
    for (Line& line : lines) {
        line.start = {box.x + (box.width - line.width) * anchor.x, top + line.start.y};
        Vec2 pen = line.start;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            characters[i].pen = pen;
            pen.x += characters[i].advance;
        }
    }
}

Rect TextLayout::GetCaret(std::size_t index) const {
    // The search leaves out the last line, which is therefore the answer for any index past the
    // others. An index at which a line was broken belongs to the start of the next.
    const Line& line = *std::find_if(lines.begin(), lines.end() - 1, [&](const Line& l) { return index < l.end; });
    const float x = index < line.end ? characters[index].pen.x : line.start.x + line.width;
    return {x, line.start.y + line.ascent - line.height, 0, line.height};
}

std::vector<GlyphQuad> TextLayout::MakeQuads(Color color, float density) const {
    const auto pixelSize = [&](const Character& character) {
        const float wanted = character.size * density;
        return wanted > 1 ? RoundToInt(std::min<float>(wanted, Font::largestGlyph)) : 1;
    };
    // A texture that grows is emptied, so every glyph is drawn before the place of any is read.
    constexpr int mostPasses = 4;
    // If the generation changed during a pass, glyphs drawn earlier in it may be gone, so another
    // pass follows.
    for (int pass = 0; pass < mostPasses; ++pass) {
        const std::uint32_t generation = Font::GetAtlasGeneration();
        for (const Character& character : characters)
            font->GetGlyph(character.code, pixelSize(character), character.bold);
        if (generation == Font::GetAtlasGeneration()) break;
    }

    std::vector<GlyphQuad> quads;
    quads.reserve(characters.size());
    // Read after the passes, since they may enlarge the texture. The one side serves both
    // directions, which takes a square texture.
    const auto side = static_cast<float>(font->GetTexture().GetWidth());
    for (const Character& character : characters) {
        const auto [box, pixels] = font->GetGlyph(character.code, pixelSize(character), character.bold);
        // A glyph without width, such as a space, gives no quad, so quads and characters do not
        // share indices.
        if (box.width == 0) continue;
        // Dividing by the rounded and capped pixel size, not by the density, keeps the text at its
        // size. At size 14 and density 2 the glyph has 28 pixels, and the scale is 0.5.
        const float scale = character.size / static_cast<float>(pixelSize(character));
        const auto corner = [&](float x, float y) {
            return character.pen + Vec2{x + (character.italic ? y * italicSlant : 0), y} * scale;
        };
        const Vec2 max = box.Max();
        quads.push_back({{corner(box.x, box.y), corner(box.x, max.y), corner(max.x, max.y), corner(max.x, box.y)},
                         {pixels.x / side, pixels.y / side, pixels.width / side, pixels.height / side},
                         character.color ? character.color->WithAlpha(character.color->a * color.a) : color});
    }
    return quads;
}

}  // namespace Engine
