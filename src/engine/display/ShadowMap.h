#pragma once

#include "engine/display/Pen.h"

namespace Engine {

/// How far the sun reaches, over the part of the scene that a camera sees.
class ShadowMap {
public:
    ShadowMap();
    ~ShadowMap();

    /// Draws the map, and tells `view` how to read it. False when nothing casts a shadow. `receivers` is the box round
    /// what the camera sees that takes shadows. Something else must be bound afterwards.
    bool Draw(Pen& pen, const Camera& camera, const Bounds& receivers, int side, ViewUniforms& view);

private:
    void Bind(int side);

    Ref<Material> depthOnly;
    Gl::TextureName depths;
    Gl::Framebuffer framebuffer;
    int allocatedSide = 0;
};

}  // namespace Engine
