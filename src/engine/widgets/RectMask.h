#pragma once

#include "engine/widgets/RaycastFilter.h"
#include "engine/widgets/Widget.h"

namespace Engine {

/// Clips what its object and all below it draw, and the touches that they take, to its rectangle.
class RectMask : public Widget, public RaycastFilter {
public:
    bool AcceptsRaycast(Vec2 screenPoint, const Camera* camera) const override {
        return GetRectTransform().ContainsScreenPoint(screenPoint, camera);
    }
};

}  // namespace Engine
