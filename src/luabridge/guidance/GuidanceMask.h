#pragma once

#include <array>

#include "engine/widgets/RectTransform.h"

class EventPenetrate;

namespace Engine {
class Canvas;
class Material;
}  // namespace Engine

/// The base of the guide's spotlights, which darken the screen but for a hole over one widget. The material of the
/// image on the same object draws the hole, from "_Center" and its size, in the units of the canvas "UICanvas".
class GuidanceMask : public Engine::Component {
public:
    Engine::Ref<Engine::RectTransform> target;

protected:
    /// Bottom left, top left, top right, bottom right.
    using Corners = std::array<Engine::Vec2, 4>;

    struct Spot {
        Corners corners;
        Engine::Vec2 center;
    };

    /// Finds the canvas and the material, and centres the hole on the target. Raises when any of them is missing.
    Spot CenterOnTarget();

    Corners CanvasCornersOf(const Engine::RectTransform& rectangle) const;

    Engine::Ref<EventPenetrate> eventpentrate;
    Engine::Ref<Engine::Canvas> canvas;
    Engine::Ref<Engine::Material> _material;

private:
    Engine::Vec2 ToCanvas(Engine::Vec2 point) const;
};
