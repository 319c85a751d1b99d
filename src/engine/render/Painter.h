#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"

namespace Engine {

class Camera;
class Material;
class RenderTexture;
class Shader;
class Texture;

/// What makes pixels. This one makes none; the display puts its own in its place.
class Painter {
public:
    virtual ~Painter() = default;

    static Painter& Current();

    /// Null returns to drawing nothing. The painter is borrowed.
    static void Install(Painter* painter);

    /// Whether this frame's picture is wanted. If not, the cameras' image effects still run, but nothing is drawn.
    virtual bool BeginFrame() { return false; }

    /// Draws what lies over all cameras, and shows the picture.
    virtual void EndFrame(RenderTexture& /*screen*/) {}

    virtual void DrawView(Camera&, RenderTexture& /*target*/) {}
    virtual void Copy(Texture* /*source*/, RenderTexture& /*target*/, Material*, int /*pass*/) {}
    virtual void Clear(RenderTexture& /*target*/, bool /*depth*/, bool /*color*/, Color) {}
    virtual void Compile(Shader&, const std::vector<std::string>& /*keywords*/) {}
};

}  // namespace Engine
