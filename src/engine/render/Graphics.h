#pragma once

#include "engine/render/RenderTexture.h"

namespace Engine {

class Camera;
class Material;

/// The drawing of each frame, and drawing by hand.
namespace Graphics {

inline constexpr int allPasses = -1;

/// From now on, every frame ends with `DrawFrame`.
void Start();

/// Draws the active cameras: those with a target texture first, then by depth.
void DrawFrame();

/// The picture that the cameras without a target texture draw into.
RenderTexture& Screen();

/// What the camera sees, through its image effects, into its target.
void Render(Camera& camera);

/// Fills `target` with `source`, which the material, if any, reads as its main texture.
void Copy(Texture* source, RenderTexture& target, Material* material = nullptr, int pass = allPasses);

/// Of the screen.
void Clear(bool depth, bool color, Color background);

}  // namespace Graphics
}  // namespace Engine
