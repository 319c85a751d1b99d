#pragma once

#include "engine/render/Renderer.h"

namespace Engine {

/// Draws the particles of the system on its object as squares that face the camera. Without a material they are
/// soft dots.
class ParticleRenderer : public Renderer {
public:
    /// A new texture of such a dot. Content calls it "builtin:dot".
    static Texture& MakeDot();

    Bounds GetBounds() const override;
    Shape GetShape(const Camera& camera) override;

    /// A stretched particle lies along its path, and is size × `lengthScale` + speed × `velocityScale` long.
    bool stretched = false;
    float lengthScale = 2;
    float velocityScale = 0;

private:
    Geometry squares;
};

}  // namespace Engine
