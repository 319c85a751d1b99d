#pragma once

#include "engine/math/Vector.h"

namespace Engine {

class Camera;

/// A component that decides which touches may hit the graphics of its object and of all below it.
class RaycastFilter {
public:
    /// `camera` is null on an overlay canvas. It must not change the tree.
    virtual bool AcceptsRaycast(Vec2 screenPoint, const Camera* camera) const = 0;

protected:
    ~RaycastFilter() = default;
};

}  // namespace Engine
