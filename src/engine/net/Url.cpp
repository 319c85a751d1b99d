/*
 * Percent-encodes addresses and query values byte by byte, and finds the scheme of an address.
 */
#include "engine/net/Url.h"

#include "engine/base/Text.h"

namespace Engine::Url {
namespace {

std::string Escape(std::string_view text, std::string_view reserved) {
    std::string escaped;
    for (const char c : text) {
        // Non-ASCII bytes fail here whether `char` is signed or not.
        if (c > ' ' && c <= '~' && !Text::Contains(reserved, c))
            escaped += c;
        else
            escaped += Text::PercentEncode({&c, 1});
    }
    return escaped;
}

}  // namespace

std::string EscapeUnsendable(std::string_view url) { return Escape(url, ""); }

std::string EscapeValue(std::string_view value) { return Escape(value, "&#+%"); }

std::string Scheme(std::string_view url) {
    const std::size_t end = url.find_first_of(":/?#");
    return end != url.npos && url.substr(end).starts_with("://") ? Text::ToLower(url.substr(0, end)) : "";
}

}  // namespace Engine::Url
