#include "engine/net/Url.h"

#include "engine/base/Text.h"

namespace Engine::Url {

std::string EscapeUnsendable(std::string_view url) {
    std::string escaped;
    for (const char c : url) {
        if (c > ' ' && c <= '~')
            escaped += c;
        else
            escaped += Text::PercentEncode({&c, 1});
    }
    return escaped;
}

std::string Scheme(std::string_view url) {
    const std::size_t end = url.find_first_of(":/?#");
    return end != url.npos && url.substr(end).starts_with("://") ? Text::ToLower(url.substr(0, end)) : "";
}

}  // namespace Engine::Url
