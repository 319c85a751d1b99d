#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Transform.h"

enum class BoundaryState { InnerBoundary = 0, OnBoundary = 1, OutsideBoundary = 2 };

/// The markers that bound the camera. Each one's local x axis points out of the map.
class MapBorders {
public:
    static constexpr float PRECISION = 0.000001f;

    /// Takes, and activates, the children of the object at that path. Without such an object there are no borders.
    void Collect(std::string_view rootPath);

    /// The first border that `pos` is on or outside of decides, and becomes `attachBorder`.
    BoundaryState CheckBoundaryState(Engine::Vec3 pos);

    /// The same, leaving `attachBorder` alone.
    BoundaryState CheckBoundaryState2(Engine::Vec3 pos) const;

    int GetOutsideBoundaryCount(Engine::Vec3 pos) const;

    /// Unless one is attached already, attaches the border that lies ahead, horizontally.
    void AttachAhead(Engine::Vec3 origin, Engine::Vec3 heading);

    std::vector<Engine::Ref<Engine::Transform>> borders;

    /// The border that the camera is on, or that the drag is heading for.
    Engine::Ref<Engine::Transform> attachBorder;

private:
    Engine::Transform* Deciding(Engine::Vec3 pos) const;
};
