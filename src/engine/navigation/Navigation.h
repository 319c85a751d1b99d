#pragma once

#include <optional>
#include <string_view>

#include "engine/math/Vector.h"

/// Questions to the meshes of all the active `NavSurface`s. An area mask has one bit for each area.
namespace Engine::Navigation {

inline constexpr int areaCount = 16;
inline constexpr int walkable = 0;
inline constexpr int notWalkable = 1;
inline constexpr int allAreas = -1;

/// The nearest point of those areas that is at most `radius` away.
std::optional<Vec3> Sample(Vec3 point, float radius, int areaMask = allAreas);

/// -1 for an unknown name. At first only "Walkable" and "Not Walkable" have one; the package's settings give the rest.
int FindArea(std::string_view name);
void SetAreaName(int area, std::string_view name);

}  // namespace Engine::Navigation
