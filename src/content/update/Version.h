#pragma once

#include <compare>
#include <optional>
#include <string_view>

#include "core/config/VersionInfo.h"

/// The numbers of a content version, for comparing.
struct Version {
    /// None for null, and when a part is no number.
    static std::optional<Version> Of(const Velmor::Define::VersionInfo* info);

    /// None unless the text is three numbers between dots.
    static std::optional<Version> Parse(std::string_view text);

    auto operator<=>(const Version&) const = default;

    /// Without its patch number: what a package brings, and no patch can change.
    Version Release() const { return {main, primary, 0}; }

    int main = 0;
    int primary = 0;
    int patch = 0;
};
