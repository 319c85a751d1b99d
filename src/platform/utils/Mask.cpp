/*
 * Replaces secret values in one pass from left to right, without parsing the text. Mask asks
 * SecretAt at each position whether a listed name starts there; ValueAfter then steps over the
 * name's closing quote and the separator, and QuotedValue or BareValue finds the bounds of the
 * value. The helpers work on offsets into the whole text, since they also look back at the
 * characters before a position.
 */
#include "platform/utils/Mask.h"

#include <algorithm>
#include <optional>

namespace SDK::Scripts::Utils {
namespace {

constexpr std::string_view secretNames[] = {"password", "token", "pwd", "key", "extractKey"};
constexpr std::string_view placeholder = "***";

struct Span {
    std::size_t begin, end;
};

/// A quotation mark as it looks inside n JSON strings: behind 2^n - 1 backslashes.
struct Quote {
    std::size_t backslashes;
    char mark;

    std::size_t Length() const { return backslashes + 1; }
};

bool IsNameCharacter(char c) {
    return c == '_' || (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

std::size_t Skip(std::string_view text, std::size_t at, std::string_view characters) {
    return std::min(text.find_first_not_of(characters, at), text.size());
}

std::size_t BackslashesBefore(std::string_view text, std::size_t at) {
    // When nothing but backslashes precedes, find_last_not_of gives npos, and npos + 1 wraps to 0,
    // so the result is at.
    return at - (text.substr(0, at).find_last_not_of('\\') + 1);
}

std::optional<Quote> QuoteAt(std::string_view text, std::size_t at) {
    const std::size_t mark = Skip(text, at, "\\");
    if (mark == text.size() || (text[mark] != '"' && text[mark] != '\'')) return std::nullopt;
    return Quote{mark - at, text[mark]};
}

/// Up to the closing quote of the same depth, or to the end of a text that was cut short.
Span QuotedValue(std::string_view text, std::size_t at, Quote quote) {
    const std::size_t begin = at + quote.Length();
    // For a value opened by \" this is 4: a quote behind 1 or 5 backslashes closes it, while one
    // behind 3 lies a level deeper and is part of the value.
    const std::size_t escapedBackslash = 2 * quote.Length();
    for (std::size_t mark = text.find(quote.mark, begin); mark != text.npos; mark = text.find(quote.mark, mark + 1))
        if (BackslashesBefore(text, mark) % escapedBackslash == quote.backslashes)
            return {begin, mark - quote.backslashes};
    return {begin, text.size()};
}

std::optional<Span> BareValue(std::string_view text, std::size_t begin, char separator) {
    const std::string_view enders = separator == '=' ? "&\" \t\r\n" : ",}]{[\" \t\r\n";
    std::size_t end = std::min(text.find_first_of(enders, begin), text.size());
    // A bare value inside a JSON string can end at that string's escaped quote, whose backslashes
    // must stay in the text.
    end -= BackslashesBefore(text, end);
    if (end <= begin) return std::nullopt;
    return Span{begin, end};
}

/// The value that follows a name which ends at `at`, if one does.
std::optional<Span> ValueAfter(std::string_view text, std::size_t at) {
    if (const auto quote = QuoteAt(text, at)) at += quote->Length();
    at = Skip(text, at, " \t\r\n");
    if (at == text.size() || (text[at] != ':' && text[at] != '=')) return std::nullopt;

    const char separator = text[at];
    // Blanks after = mean an empty value, so in "token= next" the word next is kept.
    at = separator == ':' ? Skip(text, at + 1, " \t\r\n") : at + 1;
    if (const auto quote = QuoteAt(text, at)) return QuotedValue(text, at, *quote);
    return BareValue(text, at, separator);
}

std::optional<Span> SecretAt(std::string_view text, std::size_t at) {
    // The 6 of an encoded & counts as a name character, so %26 needs its own test.
    const bool startsName = at == 0 || !IsNameCharacter(text[at - 1]) || text.substr(0, at).ends_with("%26");
    if (!startsName) return std::nullopt;
    // No name is a prefix of another, so the first match decides. A longer word such as tokenId
    // fails in ValueAfter, which finds no separator.
    for (const std::string_view name : secretNames)
        if (text.substr(at).starts_with(name)) return ValueAfter(text, at + name.size());
    return std::nullopt;
}

}  // namespace

std::string Mask(std::string_view text) {
    std::string masked;
    std::size_t copied = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const auto secret = SecretAt(text, at);
        if (!secret) continue;
        masked.append(text.substr(copied, secret->begin - copied)).append(placeholder);
        // The loop's ++at then skips the character at end, which closes the value and cannot start
        // a name.
        at = copied = secret->end;
    }
    return masked.append(text.substr(copied));
}

}  // namespace SDK::Scripts::Utils
