#include "engine/widgets/DrawList.h"

#include <algorithm>

#include "engine/assets/Font.h"
#include "engine/base/Lasting.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/CanvasRenderer.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/RectMask.h"

namespace Engine {
namespace {

Rect Overlap(Rect a, Rect b) {
    const float left = std::max(a.x, b.x), bottom = std::max(a.y, b.y);
    return {left, bottom, std::min(a.Max().x, b.Max().x) - left, std::min(a.Max().y, b.Max().y) - bottom};
}

/// Adds the graphics of one canvas that sorts on its own. Those of the groups above it still fade it, but no mask
/// above it clips it.
class Collector {
public:
    Collector(const Canvas& canvas, const Camera* camera, std::vector<WidgetDraw>& draws)
        : canvas(canvas), camera(camera), draws(draws) {}

    void Collect() {
        const float alpha = CanvasGroup::CombinedAt(canvas.GetTransform().GetParent()).alpha;
        Visit(canvas.GetObject(), alpha, std::nullopt);
    }

private:
    void Visit(const SceneObject& object, float alpha, std::optional<Rect> clip) {
        Graphic* graphic = nullptr;
        const CanvasRenderer* renderer = nullptr;
        for (Component* component : object.Components().subspan(1)) {
            if (const auto* inner = dynamic_cast<Canvas*>(component); inner && inner != &canvas) {
                if (!inner->IsActive() || inner->overrideSorting) return;
            } else if (!component->IsActive()) {
                continue;
            } else if (auto* drawn = dynamic_cast<Graphic*>(component)) {
                if (!graphic) graphic = drawn;
            } else if (const auto* tinting = dynamic_cast<CanvasRenderer*>(component)) {
                if (!renderer) renderer = tinting;
            } else if (const auto* group = dynamic_cast<CanvasGroup*>(component)) {
                alpha *= Clamp01(group->alpha);
            } else if (const auto* mask = dynamic_cast<RectMask*>(component)) {
                const Rect window = mask->GetRectTransform().GetScreenRect(camera);
                clip = clip ? Overlap(*clip, window) : window;
            }
        }
        if (!(alpha > 0) || (clip && !(clip->width > 0 && clip->height > 0))) return;

        if (graphic) {
            const Color tint = renderer ? renderer->tint : Color::white;
            Add(*graphic, tint.WithAlpha(tint.a * alpha * (renderer ? Clamp01(renderer->alpha) : 1)), clip);
        }
        for (const Transform* child : object.GetTransform().Children())
            if (child->GetObject().IsActiveSelf()) Visit(child->GetObject(), alpha, clip);
    }

    void Add(Graphic& graphic, Color tint, std::optional<Rect> clip) {
        if (!(tint.a > 0)) return;
        const VertexStream& stream = graphic.GetVertices();
        if (stream.Indices().empty()) return;
        draws.push_back({&canvas, &graphic, &stream, graphic.GetTransform().LocalToWorld(), graphic.GetMainTexture(),
                         graphic.GetMaterial(), tint, clip});
    }

    const Canvas& canvas;
    const Camera* camera;
    std::vector<WidgetDraw>& draws;
};

}  // namespace

std::span<const WidgetDraw> BuildDrawList(const Camera* camera) {
    auto& draws = Lasting<std::vector<WidgetDraw>>();
    // When a font's texture grows on the way, the texts before that point must be built again.
    constexpr int mostPasses = 4;
    for (int pass = 0; pass < mostPasses; ++pass) {
        const std::uint32_t generation = Font::GetAtlasGeneration();
        draws.clear();
        for (const Canvas* canvas : Canvas::Sorted())
            if (canvas->IsDrawnBy(camera)) Collector(*canvas, camera, draws).Collect();
        if (generation == Font::GetAtlasGeneration()) break;
    }
    return draws;
}

}  // namespace Engine
