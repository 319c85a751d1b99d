/*
 * Checks how text is measured, broken into lines and coloured by tags. Broken turns a finished
 * layout back into a string with visible breaks, which lets most of the rules be stated as plain
 * text.
 */
#include "engine/assets/TextLayout.h"
#include "engine/base/Text.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using FontTest = Support::EngineTest;

/// The text with "|" wherever a new line begins.
std::string Broken(std::string_view text, float width, TextStyle style = {.size = 20}, float height = 1000) {
    const TextLayout layout(text, style, {0, 0, width, height});
    std::u32string shown;
    // A break is noticed by a change of baseline from one character to the next. The layout must
    // hold at least one character.
    float baseline = layout.Characters().front().pen.y;
    for (const auto& character : layout.Characters()) {
        if (std::exchange(baseline, character.pen.y) != character.pen.y) shown += U'|';
        shown += character.code;
    }
    return Text::FromUtf32(shown);
}

TEST_F(FontTest, AFontWithoutACharacterTakesItFromTheBuiltInOne) {
    Font& font = Create<Font>();
    EXPECT_FALSE(font.Load("no font"));
    // The font failed to load, so these measures come from the built-in one, where an ideograph is
    // as wide as the size.
    EXPECT_FLOAT_EQ(font.GetAdvance(U'店', 30), 30);
    EXPECT_LT(font.GetAdvance(U'i', 30), font.GetAdvance(U'W', 30));

    const Glyph glyph = font.GetGlyph(U'一', 64);
    EXPECT_GT(glyph.box.width, 4 * glyph.box.height);
    EXPECT_GT(font.GetTexture().GetPixel(ToInt(glyph.pixels.Center().x), ToInt(glyph.pixels.Center().y)).a, 0.9f);
}

TEST_F(FontTest, LinesBreakBetweenWordsAndIdeographsButNotBeforePunctuation) {
    EXPECT_EQ(Broken("one two three", 90), "one two |three");
    // Four characters of 20 would fit, but then the comma would begin the next line, so the
    // ideograph before it moves down as well.
    EXPECT_EQ(Broken("欢迎光临，请进", 80), "欢迎光|临，请进");
    EXPECT_EQ(Broken("a\n\nb", 90), "a\n|\n|b");
    EXPECT_EQ(Broken("WW", 1), "W|W");
    EXPECT_EQ(Broken("one two three", 1, {.wraps = false}), "one two three");
    // A height of 30 has room for one line of size 20, and the rest is cut off.
    EXPECT_EQ(Broken("one two three", 90, {.size = 20, .truncates = true}, 30), "one two ");
}

TEST_F(FontTest, TagsAreObeyedAndWhatOnlyLooksLikeOneIsShown) {
    // Only the matched pair of "b" tags vanishes; a stray end, an unknown name, an incomplete
    // colour and a bare "<" stay as text.
    EXPECT_EQ(Broken("<b>a</b></b><x><color=#12>1<2", 1000), "a</b><x><color=#12>1<2");

    const TextLayout layout("<color=#ff0000><size=40>国</size></color>国", {.size = 20}, {0, 0, 1000, 100});
    const auto quads = layout.MakeQuads({0, 0, 1, 0.5f});
    EXPECT_FLOAT_EQ(layout.GetSize().x, 60);
    // The tag replaces the colour but keeps the alpha of 0.5 passed to MakeQuads. The width of 60
    // is 40 for the enlarged character plus 20.
    EXPECT_EQ(quads.at(0).color, (Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(quads.at(1).color, (Color{0, 0, 1, 0.5f}));
}

}  // namespace
}  // namespace Engine
