#pragma once

#include <optional>
#include <span>

#include "engine/widgets/VertexStream.h"

namespace Engine {

class Camera;
class Canvas;
class Graphic;
class Material;
class Texture;

/// One graphic, ready to be drawn.
struct WidgetDraw {
    const Canvas* canvas = nullptr;  ///< The one that gave it its place in the order.
    const Graphic* graphic = nullptr;
    const VertexStream* stream = nullptr;  ///< Never without triangles.
    Affine toWorld;                        ///< In the overlay pass, world units are screen pixels.
    Texture* texture = nullptr;            ///< Null for plain white.
    Material* material = nullptr;          ///< Never null.
    Color tint;                            ///< Multiplies the vertex colours; holds the alpha of the groups above.
    std::optional<Rect> clip;              ///< In screen pixels.
};

/// What that camera shows of the canvases, from back to front; for null, the overlays, which go over every camera.
/// For the drawing phase, and good until the next call or change. Only this builds vertices and draws glyphs, so a run
/// without a display pays for neither.
std::span<const WidgetDraw> BuildDrawList(const Camera* camera);

}  // namespace Engine
