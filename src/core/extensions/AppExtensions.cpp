/*
 * Turns texts into vectors and back, and changes the case of a first letter. The text readers
 * share ParseVector, and the number rules come from To in the header.
 */
#include "core/extensions/AppExtensions.h"

namespace Velmor::Extensions::AppExtensions {

using Engine::Vec2;
using Engine::Vec3;
using Engine::Vec3Int;
namespace Text = Engine::Text;

namespace {

std::string MapFirstChar(std::string_view text, std::string (*map)(std::string_view)) {
    std::string_view rest = text;
    // TakeCodePoint shortens rest by one whole character, so a two-byte letter is mapped with both
    // its bytes. An empty text skips this step.
    if (!rest.empty()) Text::TakeCodePoint(rest);
    return map(text.substr(0, text.size() - rest.size())).append(rest);
}

template <class Vector, std::size_t... axis>
std::optional<Vector> ParseVector(std::string_view input, char splitChar) {
    if (input.empty()) return std::nullopt;
    const std::vector<std::string> pieces = Text::Split(input, splitChar);
    // The axis numbers pick the pieces: "1|2|3" split at '|' with axes 0 and 1 gives {1, 2}. The
    // type of x decides the parsing, so Vec3Int reads integers.
    return Vector{To<decltype(Vector::x)>(Engine::At(pieces, axis))...};
}

}  // namespace

std::string FirstCharToLower(std::string_view text) { return MapFirstChar(text, Text::ToLower); }
std::string FirstCharToUpper(std::string_view text) { return MapFirstChar(text, Text::ToUpper); }

std::optional<Vec2> ToVec2(std::string_view input, char splitChar) { return ParseVector<Vec2, 0, 1>(input, splitChar); }

std::optional<Vec3> ToVec3(std::string_view input, char splitChar) {
    return ParseVector<Vec3, 0, 1, 2>(input, splitChar);
}

std::optional<Vec3Int> ToVec3Int(std::string_view input, char splitChar) {
    return ParseVector<Vec3Int, 0, 1, 2>(input, splitChar);
}

// Rounds where ToIntStr cuts: 2.7 becomes 3 here and "2" there.
Vec3Int ToVec3Int(Vec3 vec) { return {ToInt(vec.x), ToInt(vec.y), ToInt(vec.z)}; }

std::string ToIntStr(Vec3 vec, std::string_view splitChar) {
    // The Engine:: prefix matters: the plain name would pick this namespace's ToInt, which rounds.
    const auto cut = [](float value) { return std::to_string(Engine::ToInt(value)); };
    return Text::Join({cut(vec.x), cut(vec.y), cut(vec.z)}, splitChar);
}

std::string ToStr(Vec3 vec, std::string_view splitChar) {
    return Text::Join({Text::FromFloat(vec.x), Text::FromFloat(vec.y), Text::FromFloat(vec.z)}, splitChar);
}

}  // namespace Velmor::Extensions::AppExtensions
