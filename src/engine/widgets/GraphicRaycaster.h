#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace Engine {

class Graphic;

/// Lets touches hit the graphics of the canvas on its object. Each canvas that sorts on its own needs its own.
class GraphicRaycaster : public Component {
public:
    /// The topmost graphic of its canvas at that screen point. Null for none, and without an active canvas.
    Graphic* Raycast(Vec2 screenPoint) const;

private:
    void OnEnable() override;
};

}  // namespace Engine
