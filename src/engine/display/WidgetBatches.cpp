/*
 * Gathers the widgets of a view into one vertex store and replays them batch by batch. Build must
 * come before Next and DrawNext, and starts the replay over; the caller may draw other things
 * between batches.
 */
#include "engine/display/WidgetBatches.h"

#include "engine/assets/Texture.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/DrawList.h"

namespace Engine {
namespace {

void SetScissor(Rect clip, Vec2 pixelScale) {
    // Negative and undefined edges become 0, and the upper limit keeps huge ones within an int.
    const auto pixel = [](float at) { return at > 0 ? RoundToInt(std::min(at, float{Texture::largestSide})) : 0; };
    const Vec2 least = clip.Min() * pixelScale, most = clip.Max() * pixelScale;
    const int left = pixel(least.x), bottom = pixel(least.y);
    glEnable(GL_SCISSOR_TEST);
    // Edges are rounded, not widths, so that clips which touch still meet. From 10 to 50 at a
    // scale of 1.5 gives a left of 15 and a width of 60. glScissor refuses negative sizes, hence
    // the floor of 0.
    glScissor(left, bottom, std::max(pixel(most.x) - left, 0), std::max(pixel(most.y) - bottom, 0));
}

}  // namespace

bool WidgetBatches::Batch::Takes(const WidgetDraw& draw) const {
    return canvas == draw.canvas && material == draw.material && texture == draw.texture && clip == draw.clip;
}

void WidgetBatches::Build(const Camera* camera) {
    vertices.clear();
    indices.clear();
    batches.clear();
    drawn = 0;
    overlay = !camera;
    for (const WidgetDraw& draw : BuildDrawList(camera)) Add(draw);
    if (batches.empty()) return;

    static constexpr VertexStore::Channel channels[] = {{VertexStore::Position, 3, offsetof(Vertex, position)},
                                                        {VertexStore::Uv, 2, offsetof(Vertex, uv)},
                                                        {VertexStore::Uv1, 2, offsetof(Vertex, uv1)},
                                                        {VertexStore::Uv2, 2, offsetof(Vertex, uv2)},
                                                        {VertexStore::Tint, 4, offsetof(Vertex, color)}};
    store.Fill(std::as_bytes(std::span(vertices)), sizeof(Vertex), channels, indices);
}

void WidgetBatches::Add(const WidgetDraw& draw) {
    // Only the last batch is tried, since joining an earlier one would change the order of
    // drawing.
    if (batches.empty() || !batches.back().Takes(draw))
        batches.push_back({draw.canvas, draw.material, draw.texture, draw.clip,
                           draw.canvas->GetRootCanvas().GetTransform().LocalToWorld(), draw.canvas->sortingOrder,
                           indices.size(), 0});
    Batch& batch = batches.back();

    // Vertices are moved into the root canvas's space, so widgets with different transforms can
    // share a batch and its one matrix.
    const Affine toCanvas = Inverse(batch.toWorld) * draw.toWorld;
    // Indices go in before the vertices, while the vertex count is still the base of this draw:
    // with 4 vertices present, index 2 becomes 6.
    for (const std::uint32_t index : draw.stream->Indices())
        indices.push_back(static_cast<std::uint32_t>(vertices.size()) + index);
    for (const WidgetVertex& vertex : draw.stream->Vertices())
        vertices.push_back({toCanvas.MapPoint(vertex.position), vertex.uv0, vertex.uv1, vertex.uv2,
                            ToColor(vertex.color) * draw.tint});
    batch.count = indices.size() - batch.first;
}

void WidgetBatches::DrawNext(Pen& pen, Vec2 pixelScale) {
    const Batch& batch = batches[drawn++];
    if (batch.clip) SetScissor(*batch.clip, pixelScale);
    // Whatever was drawn since the last batch may have bound another store.
    store.Bind();
    pen.Draw({.material = *batch.material, .toWorld = batch.toWorld, .texture = batch.texture, .onTop = overlay},
             batch.first, batch.count);
    // Left on, the scissor would also cut later clears and blits.
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace Engine
