#pragma once

#include <vector>

#include "engine/math/Shapes.h"

namespace Engine {

class SceneObject;

/// One collider or mesh, in world space.
struct NavPart {
    std::vector<Vec3> corners;  ///< Three to a triangle.
    Bounds bounds;
    int area = 0;
    bool isConvex = false;
};

/// What a mesh is built from: of `root` and its active descendants on those layers, the solid colliders, or else the
/// drawn mesh. Agents and obstacles are left out, with all that is under them.
std::vector<NavPart> CollectNavGeometry(const SceneObject& root, int layerMask);

}  // namespace Engine
