/*
 * Turns a version text or a VersionInfo into numbers that can be compared. Of goes through the
 * info's own text, so both follow one rule: 1.3.7 is accepted, while 1.3 and 1.3.x give nothing.
 */
#include "content/update/Version.h"

#include "engine/base/Text.h"

using namespace Engine;

std::optional<Version> Version::Of(const Velmor::Define::VersionInfo* info) {
    return info ? Parse(info->ToString()) : std::nullopt;
}

std::optional<Version> Version::Parse(std::string_view text) {
    const std::vector<std::string> parts = Text::Split(text, '.');
    if (parts.size() != 3) return std::nullopt;
    const auto main = Text::TryParse<int>(parts[0]);
    const auto primary = Text::TryParse<int>(parts[1]);
    const auto patch = Text::TryParse<int>(parts[2]);
    if (!main || !primary || !patch) return std::nullopt;
    return Version{*main, *primary, *patch};
}
