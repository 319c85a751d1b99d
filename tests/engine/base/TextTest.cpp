/*
 * Pins down the edge cases of the text helpers, the encodings, the random ranges and the ordered
 * map. Most checks feed one literal and compare the exact result. Parsers and decoders are also
 * given malformed input, which they either refuse, as Parse and Base64 do, or carry through in a
 * defined way, as PercentDecode and the UTF-8 repair do.
 */
#include <climits>
#include <cmath>
#include <set>

#include "engine/base/Base64.h"
#include "engine/base/Md5.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Random.h"
#include "engine/base/Text.h"
#include "support/EngineTest.h"

using namespace Engine;
using testing::ElementsAre;
using testing::Pair;

TEST(TextTest, SplittingKeepsEmptyPiecesAndTrimmingKnowsUnicode) {
    EXPECT_THAT(Text::Split("|a||", '|'), ElementsAre("", "a", "", ""));
    EXPECT_THAT(Text::Split("", ','), ElementsAre(""));
    // A carriage return with its line feed is one break, a lone carriage return is one too, and a
    // break at the very end starts no further line.
    EXPECT_THAT(Text::Lines("a\r\n\nb\rc\n"), ElementsAre("a", "", "b", "c"));
    // The search goes on behind each replacement: the first two letters become one and the third
    // stays. Scanning the result again would give "a".
    EXPECT_EQ(Text::Replace("aaa", "aa", "a"), "aa");
    EXPECT_EQ(Text::Replace("ab", "", "x"), "ab");
    EXPECT_EQ(Text::Trim("\u3000 a b\t\r\n"), "a b");
    EXPECT_EQ(Text::Trim("  "), "");
    EXPECT_EQ(Text::ToUpper("é中a\xFF"), "É中A\xFF");
}

TEST(TextTest, NumbersAreReadWholeOrNotAtAll) {
    EXPECT_EQ(Text::Parse<int>(" +009\r\n"), 9);
    EXPECT_EQ(Text::Parse<int>("-2147483648"), INT_MIN);
    // The number 2147483648 is one above INT_MAX.
    for (const char* bad : {"", " ", "-", "+-1", "1.0", "1 2", "0x10", "2147483648", "12a"})
        EXPECT_FALSE(Text::TryParse<int>(bad)) << bad;
    EXPECT_FALSE(Text::TryParse<unsigned>("-1"));
    EXPECT_RAISES(Text::Parse<float>("1,5"), "\"1,5\"");
    // The largest float is about 3.4e38, so 1e39 is refused, while 1e-60 below is too small for a
    // float and is read as 0.
    for (const char* bad : {".", "inf", "1e", "1e39"}) EXPECT_EQ(Text::ParseOr<float>(bad, 7), 7) << bad;
    EXPECT_EQ(Text::Parse<float>("1e-60"), 0);
    for (const char* text : {"0.99", "3", "-1.5e-10", "NaN", "-Infinity"})
        EXPECT_EQ(Text::FromFloat(Text::Parse<float>(text)), text);
}

TEST(TextTest, BadBytesAndLoneHalvesBecomeTheReplacementCharacter) {
    EXPECT_EQ(Text::ToUtf16("a中😀"), u"a中😀");
    EXPECT_EQ(Text::FromUtf16(u"a中😀"), "a中😀");
    // Counts 1 + 1 + 2 + 1: the emoji takes a surrogate pair, and the bad byte counts as its
    // replacement character.
    EXPECT_EQ(Text::Utf16Length("a中😀\xFF"), 5);
    // A low half that comes first, a high half before a letter and a high half at the end each
    // give one replacement.
    EXPECT_EQ(Text::FromUtf16(std::u16string{0xDE00, 0xD83D, 'a', 0xD83D}), "\uFFFD\uFFFDa\uFFFD");
    // C0 can never start a character and 80 cannot stand alone, so they give two replacements. E4
    // opens a sequence of three bytes that the end cuts off.
    EXPECT_EQ(Text::ToValidUtf8("\xC0\x80z\xE4"), "\uFFFD\uFFFDz\uFFFD");
    EXPECT_EQ(Text::QuoteJson("\"\\\n\x01中\xFF"), "\"\\\"\\\\\\n\\u0001中\uFFFD\"");
}

TEST(TextTest, EncodingsMatchKnownAnswersAndRefuseMalformedInput) {
    EXPECT_EQ(Text::PercentEncode("a b&中~"), "a%20b%26%E4%B8%AD~");
    // Incomplete escapes stay as they are, and a plus sign is not turned into a space.
    EXPECT_EQ(Text::PercentDecode("%e4%B8%AD+%zz%4"), "中+%zz%4");
    EXPECT_EQ(Md5::Hex("a"), "0cc175b9c0f1b6a831c399e269772661");
    // The last pair gives the sextets 62, 63, 63, 62, which covers both symbols of the alphabet.
    for (const auto& [bytes, text] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"\xFB\xFF\xFE", "+//+"}}) {
        EXPECT_EQ(Base64::Encode(bytes), text);
        EXPECT_EQ(Base64::Decode(text), bytes);
    }
    EXPECT_EQ(Base64::Decode("Zm\r\n8= "), "fo");
    // In turn: padding missing, too much of it, padding in the middle, data after the padding, and
    // the URL alphabet.
    for (const char* bad : {"Zg", "Z===", "Z=g=", "Zg==Zg==", "Zm-_"}) EXPECT_RAISES(Base64::Decode(bad), "Base64");
}

TEST(RandomTest, ASeedRepeatsAndTheTopIsLeftOut) {
    Random::Seed(5);
    // The width of this range does not fit an int.
    const int first = Random::Range(INT_MIN, INT_MAX);
    std::set<int> up, down;
    for (int i = 0; i < 200; ++i) {
        up.insert(Random::Range(-1, 2));
        // With the bounds reversed it is still the second one that is left out, so 2, 1 and 0 can
        // come up but not -1.
        down.insert(Random::Range(2, -1));
        EXPECT_LE(std::abs(Random::Range(2.f, 4.f) - 3), 1);
    }
    EXPECT_THAT(up, ElementsAre(-1, 0, 1));
    EXPECT_THAT(down, ElementsAre(0, 1, 2));
    EXPECT_EQ(Random::Range(3, 3), 3);
    Random::Seed(5);
    EXPECT_EQ(Random::Range(INT_MIN, INT_MAX), first);
}

TEST(OrderedMapTest, KeepsTheOrderOfInsertionAndCopiesStandAlone) {
    OrderedMap<std::string, int> map{{"c", 1}, {"a", 2}, {"b", 3}};
    const auto copy = map;
    // Assigning to a present key keeps its place, whereas erasing and adding again moves "a" to
    // the end.
    map.insert_or_assign("c", 4);
    map.erase("a");
    map["a"] = 5;
    EXPECT_THAT(map, ElementsAre(Pair("c", 4), Pair("b", 3), Pair("a", 5)));
    EXPECT_EQ(copy.at("c"), 1);
    EXPECT_EQ(copy.Find("z"), nullptr);
}
