#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Texts are UTF-8, but may hold any bytes. Nothing here depends on the user's locale. Safe on any thread.
namespace Engine::Text {

/// Keeps empty pieces: n separators give n + 1 pieces, and the empty text gives one.
std::vector<std::string> Split(std::string_view text, char separator);
std::vector<std::string> Split(std::string_view text, std::string_view separator);

/// The lines, ended by "\n", "\r\n" or "\r". A closing line break starts no further line.
std::vector<std::string> Lines(std::string_view text);

std::string Join(const std::vector<std::string>& pieces, std::string_view separator);

/// Without the white space, in the Unicode sense, at either end.
std::string Trim(std::string_view text);

std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

/// Replaces every occurrence, from left to right. An empty `from` occurs nowhere.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

inline bool Contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }
inline bool Contains(std::string_view text, char character) { return text.find(character) != text.npos; }

/// A decimal number with an optional sign and white space around it; none for anything else, or out of range.
/// For the 8- to 64-bit integers, float and double. Reals take an exponent, "NaN" and "Infinity" too.
template <class Number>
std::optional<Number> TryParse(std::string_view text);

/// Strict: raises an error that quotes the text.
template <class Number>
Number Parse(std::string_view text);

/// Lenient: `fallback` when the text is no such number.
template <class Number>
Number ParseOr(std::string_view text, Number fallback = 0) {
    return TryParse<Number>(text).value_or(fallback);
}

inline constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
std::string_view WithoutByteOrderMark(std::string_view text);

/// The shortest text that reads back as the same number: "0.99", "3", "NaN", "-Infinity".
std::string FromFloat(float value);
std::string FromDouble(double value);

/// "True" or "False".
inline const char* FromBool(bool value) { return value ? "True" : "False"; }

inline constexpr char32_t replacementCharacter = 0xFFFD;

bool IsValidUtf8(std::string_view text);

/// Removes the first character from a text that is not empty, and answers it. A bad byte is U+FFFD.
char32_t TakeCodePoint(std::string_view& text);

// In these conversions each bad byte, and each lone half of a surrogate pair, becomes U+FFFD.
std::string ToValidUtf8(std::string_view bytes);
std::u16string ToUtf16(std::string_view text);
std::u32string ToUtf32(std::string_view text);
std::string FromUtf16(std::u16string_view units);
std::string FromUtf32(std::u32string_view codePoints);
int Utf16Length(std::string_view text);

/// Every byte but letters, digits and "-._~" becomes "%XX".
std::string PercentEncode(std::string_view bytes);

/// A "%" without two hexadecimal digits stays as it is, and so does "+".
std::string PercentDecode(std::string_view text);

/// Two lower-case digits for each byte.
std::string ToHex(std::string_view bytes);

/// A JSON string, quotes included. Bad bytes become U+FFFD.
std::string QuoteJson(std::string_view text);

}  // namespace Engine::Text
