#pragma once

#include "engine/navigation/NavMesh.h"

namespace Engine {

/// Fills `target` with one tile, whose polygons have their area's bit as their flags. Raises when it cannot.
void BakeNavMesh(std::vector<NavPart> parts, const NavSettings& settings, dtNavMesh& target);

}  // namespace Engine
