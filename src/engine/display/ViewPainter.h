#pragma once

#include "engine/display/ShadowMap.h"
#include "engine/display/WidgetBatches.h"

namespace Engine {

/// Draws what a camera sees: its background, then the opaque from front to back, then the rest from back to front,
/// with its canvases among them.
class ViewPainter {
public:
    explicit ViewPainter(Pen& pen) : pen(pen) {}

    void Draw(const Camera& camera, const RenderTexture& target);

    int shadowMapSide = 2048;

private:
    /// One part of a renderer's shape.
    struct Item {
        bool DrawnBefore(const Item& other) const;
        bool Covers(const WidgetBatches::Batch& batch, const Camera& camera) const;

        Renderer* renderer;
        const Material* material;
        std::size_t part;
        int queue;
        int order;
        float distance;
        std::size_t sequence;
    };

    /// Fills `items`, and answers the box round those that take shadows.
    std::optional<Bounds> Collect(const Camera& camera);

    void DrawSky(const Camera& camera);
    void DrawItem(const Item& item, const Camera& camera, bool shadows);

    Pen& pen;
    ShadowMap shadowMap;
    WidgetBatches widgets;
    std::vector<Item> items;
};

}  // namespace Engine
