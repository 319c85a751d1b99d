#pragma once

#include "engine/display/Pen.h"

namespace Engine {

class Canvas;
struct WidgetDraw;

/// The widgets of one view, in the order of drawing, with neighbours that are drawn alike put together.
class WidgetBatches {
public:
    struct Batch {
        bool Takes(const WidgetDraw& draw) const;

        const Canvas* canvas;
        const Material* material;
        const Texture* texture;
        std::optional<Rect> clip;
        Affine toWorld;  ///< From the root canvas, in whose space the vertices are.
        int sortingOrder;
        std::size_t first, count;
    };

    /// A null camera stands for the overlays.
    void Build(const Camera* camera);

    /// The one that `DrawNext` draws; null after the last.
    const Batch* Next() const { return drawn < batches.size() ? &batches[drawn] : nullptr; }

    /// `pixelScale` is the target's true pixels to one of the camera's.
    void DrawNext(Pen& pen, Vec2 pixelScale);

private:
    struct Vertex {
        Vec3 position;
        Vec2 uv, uv1, uv2;
        Color color;
    };

    void Add(const WidgetDraw& draw);

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Batch> batches;
    std::size_t drawn = 0;
    bool overlay = false;
    VertexStore store;
};

}  // namespace Engine
