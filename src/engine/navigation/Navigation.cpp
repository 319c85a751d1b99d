/*
 * Passes point queries on to NavWorld and keeps the area names, where a name's place in the table
 * is its area's index and its bit in a mask.
 */
#include "engine/navigation/Navigation.h"

#include <array>

#include "engine/base/Error.h"
#include "engine/base/Lasting.h"
#include "engine/navigation/NavWorld.h"

namespace Engine::Navigation {
namespace {

struct AreaNames : std::array<std::string, areaCount> {
    AreaNames() : array{"Walkable", "Not Walkable"} {}
};

}  // namespace

std::optional<Vec3> Sample(Vec3 point, float radius, int areaMask) {
    const auto found = NavWorld::Get().Locate(point, radius, areaMask);
    return found ? std::optional(found->position) : std::nullopt;
}

// An empty name is refused at once, or it would match the first area without a name.
int FindArea(std::string_view name) {
    for (int area = 0; area < areaCount && !name.empty(); ++area)
        if (Lasting<AreaNames>()[area] == name) return area;
    return -1;
}

void SetAreaName(int area, std::string_view name) { At(Lasting<AreaNames>(), area) = name; }

}  // namespace Engine::Navigation
