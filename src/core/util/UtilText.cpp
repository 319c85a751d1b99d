// Util: hashes, encodings and tests of texts.

#include <algorithm>

#include "core/util/Util.h"
#include "engine/base/Base64.h"
#include "engine/base/Md5.h"
#include "engine/base/Text.h"

namespace Velmor::Utility {

using namespace Engine;

namespace {

/// The categories Nd, Nl and No of Unicode 14's basic plane.
constexpr std::pair<char16_t, char16_t> numerals[] = {
    {0x0030, 0x0039}, {0x00B2, 0x00B3}, {0x00B9, 0x00B9}, {0x00BC, 0x00BE}, {0x0660, 0x0669}, {0x06F0, 0x06F9},
    {0x07C0, 0x07C9}, {0x0966, 0x096F}, {0x09E6, 0x09EF}, {0x09F4, 0x09F9}, {0x0A66, 0x0A6F}, {0x0AE6, 0x0AEF},
    {0x0B66, 0x0B6F}, {0x0B72, 0x0B77}, {0x0BE6, 0x0BF2}, {0x0C66, 0x0C6F}, {0x0C78, 0x0C7E}, {0x0CE6, 0x0CEF},
    {0x0D58, 0x0D5E}, {0x0D66, 0x0D78}, {0x0DE6, 0x0DEF}, {0x0E50, 0x0E59}, {0x0ED0, 0x0ED9}, {0x0F20, 0x0F33},
    {0x1040, 0x1049}, {0x1090, 0x1099}, {0x1369, 0x137C}, {0x16EE, 0x16F0}, {0x17E0, 0x17E9}, {0x17F0, 0x17F9},
    {0x1810, 0x1819}, {0x1946, 0x194F}, {0x19D0, 0x19DA}, {0x1A80, 0x1A89}, {0x1A90, 0x1A99}, {0x1B50, 0x1B59},
    {0x1BB0, 0x1BB9}, {0x1C40, 0x1C49}, {0x1C50, 0x1C59}, {0x2070, 0x2070}, {0x2074, 0x2079}, {0x2080, 0x2089},
    {0x2150, 0x2182}, {0x2185, 0x2189}, {0x2460, 0x249B}, {0x24EA, 0x24FF}, {0x2776, 0x2793}, {0x2CFD, 0x2CFD},
    {0x3007, 0x3007}, {0x3021, 0x3029}, {0x3038, 0x303A}, {0x3192, 0x3195}, {0x3220, 0x3229}, {0x3248, 0x324F},
    {0x3251, 0x325F}, {0x3280, 0x3289}, {0x32B1, 0x32BF}, {0xA620, 0xA629}, {0xA6E6, 0xA6EF}, {0xA830, 0xA835},
    {0xA8D0, 0xA8D9}, {0xA900, 0xA909}, {0xA9D0, 0xA9D9}, {0xA9F0, 0xA9F9}, {0xAA50, 0xAA59}, {0xABF0, 0xABF9},
    {0xFF10, 0xFF19}};

// Both ends of a range count, and a single numeral is a range of its own. The test sees one UTF-16
// unit at a time: a character beyond the basic plane arrives as two surrogates, neither of which
// is in the table, so it is no numeral here.
bool IsNumeral(char16_t unit) {
    return std::ranges::any_of(numerals, [&](auto range) { return unit >= range.first && unit <= range.second; });
}

}  // namespace

std::string Util::md5(std::string_view source) { return Md5::Hex(source); }
std::string Util::Encode(std::string_view message) { return Base64::Encode(message); }
// The decoded bytes need not be valid UTF-8, so they are repaired before they go on as text.
// Binary data may therefore differ from what was encoded.
std::string Util::Decode(std::string_view message) { return Text::ToValidUtf8(Base64::Decode(message)); }

bool Util::IsNumeric(std::string_view str) {
    // `all_of` is true for an empty range, hence the separate test. "12" and "½" pass; "-1" and
    // "1.5" do not.
    return !str.empty() && std::ranges::all_of(Text::ToUtf16(str), IsNumeral);
}
// A sign, a dot or a space is enough to fail.
bool Util::IsNumber(std::string_view strNumber) { return strNumber.find_first_not_of("0123456789") == strNumber.npos; }
int Util::GetStringLen(std::string_view str) { return Text::Utf16Length(str); }

std::string Util::GetSubString(std::string_view str, int index) {
    const std::u16string units = Text::ToUtf16(str);
    // `cmp_greater` compares the signed index with the unsigned size by value. An index equal to
    // the length is allowed and gives the whole text.
    if (index < 0 || std::cmp_greater(index, units.size()))
        throw Error("index {} is out of range (length {})", index, units.size());
    // The cut may fall inside a surrogate pair: "a" and a character beyond the basic plane make
    // three units, and an index of 2 keeps only half of the second character.
    return Text::FromUtf16(std::u16string_view(units).substr(0, static_cast<std::size_t>(index)));
}

}  // namespace Velmor::Utility
