#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include <fmt/core.h>

namespace Engine {

/// What "raises an error" throws. It is caught for each hook and routine, and becomes a Lua error under a script.
class Error : public std::runtime_error {
public:
    explicit Error(std::string_view message) : std::runtime_error(std::string(message)) {}

    template <class First, class... Rest>
    Error(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest)
        : std::runtime_error(fmt::vformat(format, fmt::make_format_args(first, rest...))) {}
};

/// Raised for bytes that are not what they should be: damaged, or of another kind. Reading them again gives the same.
/// A fault that only kept them from being read (no such file, too many open files, no memory) is a plain `Error`.
class Damaged : public Error {
public:
    using Error::Error;
};

/// Raised for a write that the file system has no room for: no free block, no free file entry, or no quota left.
/// Freeing room lets the same write succeed.
class NoRoom : public Error {
public:
    using Error::Error;
};

/// What `pointer` (plain, shared or optional) points at; raises "<what> is missing" when it is null.
template <class Pointer>
auto& Require(Pointer&& pointer, std::string_view what) {
    if (!pointer) throw Error("{} is missing", what);
    return *pointer;
}

/// The element at a zero-based index that came from outside; raises when there is none.
template <class Sequence>
decltype(auto) At(Sequence&& sequence, long long index) {
    if (index < 0 || static_cast<std::size_t>(index) >= sequence.size())
        throw Error("index {} is out of range (count {})", index, sequence.size());
    return sequence[static_cast<std::size_t>(index)];
}

}  // namespace Engine
