#pragma once

#include <string>
#include <string_view>

namespace Engine::Url {

/// `url` as it stands, but for the bytes that no request line can carry: blanks, control characters and non-ASCII.
std::string EscapeUnsendable(std::string_view url);

/// A value for a query: as `EscapeUnsendable`, and also "&", "#", "+" and "%", which would change its meaning.
std::string EscapeValue(std::string_view value);

/// What stands before "://", in lower case; empty when there is none.
std::string Scheme(std::string_view url);

}  // namespace Engine::Url
