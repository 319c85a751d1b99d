#pragma once

#include "engine/render/Renderer.h"

namespace Engine {

/// Draws a band through a row of points, turned towards the camera.
class LineRenderer : public Renderer {
public:
    Bounds GetBounds() const override;
    Shape GetShape(const Camera& camera) override;

    std::vector<Vec3> positions;
    bool useWorldSpace = true;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor;
    Color endColor;

private:
    Vec3 WorldPoint(std::size_t index) const;

    Geometry band;
};

}  // namespace Engine
