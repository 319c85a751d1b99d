#include "engine/base/Text.h"

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cwctype>
#include <iterator>
#include <limits>

#include <utf8.h>

#include "engine/base/Error.h"

namespace Engine::Text {
namespace {

constexpr char32_t lastCodePoint = 0x10FFFF;
constexpr char32_t firstPairedCodePoint = 0x10000;

bool IsSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDFFF; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsAscii(char c) { return static_cast<unsigned char>(c) < 0x80; }

bool IsSpace(char32_t c) {
    constexpr std::u32string_view others = U"\x85\xA0\x1680\x2028\x2029\x202F\x205F\x3000";
    if (c < 0x80) return c == ' ' || (c >= '\t' && c <= '\r');
    return (c >= 0x2000 && c <= 0x200A) || others.find(c) != others.npos;
}

void Append(std::string& text, char32_t c) {
    utf8::unchecked::append(c > lastCodePoint || IsSurrogate(c) ? replacementCharacter : c, std::back_inserter(text));
}

std::string_view Trimmed(std::string_view text) {
    const char* first = nullptr;
    const char* end = nullptr;
    while (!text.empty()) {
        const char* start = text.data();
        if (IsSpace(TakeCodePoint(text))) continue;
        if (!first) first = start;
        end = text.data();
    }
    return {first, end};
}

/// Maps each character through the C library's Unicode tables. Bad bytes stay as they are.
std::string MapCase(std::string_view text, wint_t (*map)(wint_t, locale_t)) {
    static const locale_t tables = [] {
        const locale_t unicode = ::newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
        return unicode ? unicode : ::newlocale(LC_CTYPE_MASK, "C", nullptr);
    }();
    std::string mapped;
    mapped.reserve(text.size());
    while (!text.empty()) {
        const std::string_view before = text;
        const char32_t c = TakeCodePoint(text);
        if (c == replacementCharacter)
            mapped.append(before, 0, before.size() - text.size());
        else
            Append(mapped, map(c, tables));
    }
    return mapped;
}

template <class Number>
std::optional<Number> ReadWhole(std::string_view text) {
    Number value{};
    const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (end != text.data() + text.size()) return std::nullopt;
    if (fault == std::errc()) return value;
    if constexpr (std::is_same_v<Number, float> || std::is_same_v<Number, double>) {
        // Too small to hold is zero; only too large is out of range.
        if (const auto wide = ReadWhole<long double>(text); wide && std::abs(*wide) < 1) return Number(0);
    }
    return std::nullopt;
}

template <class Real>
std::string FromReal(Real value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    return fmt::format("{}", value);
}

}  // namespace

std::vector<std::string> Split(std::string_view text, char separator) { return Split(text, {&separator, 1}); }

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    while (!separator.empty()) {
        const std::size_t end = text.find(separator);
        if (end == text.npos) break;
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::vector<std::string> Lines(std::string_view text) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find_first_of("\r\n"), text.size());
        lines.emplace_back(text.substr(0, end));
        text.remove_prefix(end);
        if (text.starts_with('\r')) text.remove_prefix(1);
        if (text.starts_with('\n')) text.remove_prefix(1);
    }
    return lines;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string text;
    for (const std::string& piece : pieces) {
        if (&piece != pieces.data()) text += separator;
        text += piece;
    }
    return text;
}

std::string Trim(std::string_view text) { return std::string(Trimmed(text)); }
std::string ToLower(std::string_view text) { return MapCase(text, ::towlower_l); }
std::string ToUpper(std::string_view text) { return MapCase(text, ::towupper_l); }

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    return Join(Split(text, from), to);
}

template <class Number>
std::optional<Number> TryParse(std::string_view text) {
    text = Trimmed(text);
    const bool negative = text.starts_with('-');
    const std::string_view magnitude = text.substr(negative || text.starts_with('+') ? 1 : 0);
    if constexpr (std::is_floating_point_v<Number>) {
        using Limits = std::numeric_limits<Number>;
        if (text == "NaN") return Limits::quiet_NaN();
        if (magnitude == "Infinity") return negative ? -Limits::infinity() : Limits::infinity();
    }
    if (magnitude.empty() || !(IsDigit(magnitude[0]) || magnitude[0] == '.')) return std::nullopt;
    return ReadWhole<Number>(negative ? text : magnitude);
}

template <class Number>
Number Parse(std::string_view text) {
    if (const auto value = TryParse<Number>(text)) return *value;
    throw Error("\"{}\" is not a {}number in range", text, std::is_integral_v<Number> ? "whole " : "");
}

#define PARSES(Number)                                         \
    template std::optional<Number> TryParse(std::string_view); \
    template Number Parse(std::string_view)
PARSES(signed char);
PARSES(unsigned char);
PARSES(short);
PARSES(unsigned short);
PARSES(int);
PARSES(unsigned);
PARSES(long);
PARSES(unsigned long);
PARSES(long long);
PARSES(unsigned long long);
PARSES(float);
PARSES(double);
#undef PARSES

std::string_view WithoutByteOrderMark(std::string_view text) {
    return text.substr(text.starts_with(byteOrderMark) ? byteOrderMark.size() : 0);
}

std::string FromFloat(float value) { return FromReal(value); }
std::string FromDouble(double value) { return FromReal(value); }

bool IsValidUtf8(std::string_view text) { return utf8::is_valid(text.begin(), text.end()); }

char32_t TakeCodePoint(std::string_view& text) {
    std::uint32_t c = static_cast<unsigned char>(text[0]);
    auto next = text.begin();
    if (IsAscii(text[0])) {
        ++next;
    } else if (utf8::internal::validate_next(next, text.end(), c) != utf8::internal::UTF8_OK) {
        c = replacementCharacter;
        next = text.begin() + 1;
    }
    text.remove_prefix(static_cast<std::size_t>(next - text.begin()));
    return c;
}

std::string ToValidUtf8(std::string_view bytes) {
    return IsValidUtf8(bytes) ? std::string(bytes) : FromUtf32(ToUtf32(bytes));
}

std::u16string ToUtf16(std::string_view text) {
    const std::string valid = ToValidUtf8(text);
    std::u16string units;
    utf8::unchecked::utf8to16(valid.begin(), valid.end(), std::back_inserter(units));
    return units;
}

std::u32string ToUtf32(std::string_view text) {
    std::u32string codePoints;
    while (!text.empty()) codePoints += TakeCodePoint(text);
    return codePoints;
}

std::string FromUtf16(std::u16string_view units) {
    constexpr char32_t lead = 0xD800, trail = 0xDC00, halfMask = 0xFC00;
    std::string text;
    for (std::size_t i = 0; i < units.size(); ++i) {
        char32_t c = units[i];
        if ((c & halfMask) == lead && i + 1 < units.size() && (units[i + 1] & halfMask) == trail)
            c = firstPairedCodePoint + ((c - lead) << 10) + (units[++i] - trail);
        Append(text, c);
    }
    return text;
}

std::string FromUtf32(std::u32string_view codePoints) {
    std::string text;
    for (const char32_t c : codePoints) Append(text, c);
    return text;
}

int Utf16Length(std::string_view text) {
    int length = 0;
    while (!text.empty()) length += TakeCodePoint(text) >= firstPairedCodePoint ? 2 : 1;
    return length;
}

std::string PercentEncode(std::string_view bytes) {
    std::string text;
    for (const char c : bytes) {
        if (IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || Contains("-._~", c))
            text += c;
        else
            text += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return text;
}

std::string PercentDecode(std::string_view text) {
    std::string bytes;
    while (!text.empty()) {
        unsigned char byte = 0;
        const bool escaped = text[0] == '%' && text.size() >= 3 &&
                             std::from_chars(text.data() + 1, text.data() + 3, byte, 16).ptr == text.data() + 3;
        bytes += escaped ? static_cast<char>(byte) : text[0];
        text.remove_prefix(escaped ? 3 : 1);
    }
    return bytes;
}

std::string ToHex(std::string_view bytes) {
    std::string text;
    for (const char c : bytes) text += fmt::format("{:02x}", static_cast<unsigned char>(c));
    return text;
}

std::string QuoteJson(std::string_view text) {
    constexpr std::string_view special = "\"\\\b\f\n\r\t", letters = "\"\\bfnrt";
    std::string quoted = "\"";
    for (const char c : ToValidUtf8(text)) {
        if (const std::size_t index = special.find(c); index != special.npos)
            quoted += {'\\', letters[index]};
        else if (IsAscii(c) && c < ' ')
            quoted += fmt::format("\\u{:04x}", static_cast<int>(c));
        else
            quoted += c;
    }
    return quoted + '"';
}

}  // namespace Engine::Text
