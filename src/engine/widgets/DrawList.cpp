/*
 * Collects what one camera, or the overlay pass, has to draw of the widgets, from back to front.
 * For each canvas that sorts on its own, a `Collector` walks the tree of objects, passing alpha
 * and clip down and adding a parent's graphic before those of its children. The whole walk is
 * repeated when building the vertices has changed the font atlas, since earlier entries may then
 * be out of date.
 */
#include "engine/widgets/DrawList.h"

#include <algorithm>
#include <unordered_map>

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

// Rectangles that do not meet give a negative width or height, which `Visit` takes as nothing to
// draw: spans 0 to 2 and 5 to 6 give 2 - 5 = -3.
Rect Overlap(Rect a, Rect b) {
    const float left = std::max(a.x, b.x), bottom = std::max(a.y, b.y);
    return {left, bottom, std::min(a.Max().x, b.Max().x) - left, std::min(a.Max().y, b.Max().y) - bottom};
}

enum class Role { None, Canvas, Graphic, Renderer, Group, Mask };

/// Remembered for each class, because the casts would otherwise be most of the walk.
Role RoleOf(const Component& component) {
    // A new entry starts as `Role::None` and stays so for a class that matches no cast, so that
    // answer is remembered too.
    const auto [entry, isNew] =
        Lasting<std::unordered_map<const std::type_info*, Role>>().try_emplace(&typeid(component));
    Role& role = entry->second;
    if (!isNew) return role;
    if (dynamic_cast<const Canvas*>(&component)) role = Role::Canvas;
    if (dynamic_cast<const Graphic*>(&component)) role = Role::Graphic;
    if (dynamic_cast<const CanvasRenderer*>(&component)) role = Role::Renderer;
    if (dynamic_cast<const CanvasGroup*>(&component)) role = Role::Group;
    if (dynamic_cast<const RectMask*>(&component)) role = Role::Mask;
    return role;
}

/// Adds the graphics of one canvas that sorts on its own. Those of the groups above it still fade it, but no mask
/// above it clips it.
class Collector {
public:
    Collector(const Canvas& canvas, const Camera* camera, std::vector<WidgetDraw>& draws)
        : canvas(canvas), camera(camera), draws(draws) {}

    void Collect() {
        // Starts at the parent, because `Visit` applies the canvas's own group itself and it would
        // count twice.
        const float alpha = CanvasGroup::CombinedAt(canvas.GetTransform().GetParent()).alpha;
        Visit(canvas.GetObject(), alpha, std::nullopt);
    }

private:
    void Visit(const SceneObject& object, float alpha, std::optional<Rect> clip) {
        Graphic* graphic = nullptr;
        const CanvasRenderer* renderer = nullptr;
        // Skips the first component, so the list must hold at least one.
        for (Component* component : object.Components().subspan(1)) {
            const Role role = RoleOf(*component);
            // A nested canvas that is inactive hides its whole tree. One that overrides sorting
            // gets its own `Collector`, so going on would draw it twice.
            if (role == Role::Canvas && component != &canvas &&
                (!component->IsActive() || static_cast<Canvas*>(component)->overrideSorting))
                return;
            if (!component->IsActive()) continue;
            if (role == Role::Graphic && !graphic) graphic = static_cast<Graphic*>(component);
            if (role == Role::Renderer && !renderer) renderer = static_cast<CanvasRenderer*>(component);
            // `alpha` and `clip` are copies, so changes reach this object and its children but not
            // its siblings.
            if (role == Role::Group) alpha *= Clamp01(static_cast<CanvasGroup*>(component)->alpha);
            if (role == Role::Mask) {
                const Rect window = static_cast<RectMask*>(component)->GetRectTransform().GetScreenRect(camera);
                clip = clip ? Overlap(*clip, window) : window;
            }
        }
        // Nothing below can become visible again, so the whole branch is left out. The negated
        // test also stops a NaN.
        if (!(alpha > 0) || (clip && !(clip->width > 0 && clip->height > 0))) return;

        if (graphic) {
            const Color tint = renderer ? renderer->tint : Color::white;
            // The renderer's alpha fades this graphic alone, while the groups' alpha goes on to
            // the children. A tint alpha of 0.5 under a group of 0.5 and a renderer of 0.5 gives
            // 0.125.
            Add(*graphic, tint.WithAlpha(tint.a * alpha * (renderer ? Clamp01(renderer->alpha) : 1)), clip);
        }
        for (const Transform* child : object.GetTransform().Children())
            if (child->GetObject().IsActiveSelf()) Visit(child->GetObject(), alpha, clip);
    }

    void Add(Graphic& graphic, Color tint, std::optional<Rect> clip) {
        if (!(tint.a > 0)) return;
        // Set before the vertices are asked for, so that they are built for this density.
        graphic.SetDensity(density);
        const VertexStream& stream = graphic.GetVertices();
        if (stream.Indices().empty()) return;
        // The entry points to the graphic and its vertices and does not copy them, so both must
        // outlive the list.
        draws.push_back({&canvas, &graphic, &stream, graphic.GetTransform().LocalToWorld(), graphic.GetMainTexture(),
                         graphic.GetMaterial(), tint, clip});
    }

    const Canvas& canvas;
    const Camera* camera;
    std::vector<WidgetDraw>& draws;
    // Initialised from `canvas`, which must stay declared above it.
    const float density = canvas.GetScaleFactor();
};

}  // namespace

std::span<const WidgetDraw> BuildDrawList(const Camera* camera) {
    // The vector is reused, so the span handed out holds only until the next call.
    auto& draws = Lasting<std::vector<WidgetDraw>>();
    // When a font's texture grows on the way, the texts before that point must be built again.
    constexpr int mostPasses = 4;
    for (int pass = 0; pass < mostPasses; ++pass) {
        // Read before the walk, so that growth during it shows in the comparison below.
        const std::uint32_t generation = Font::GetAtlasGeneration();
        draws.clear();
        for (const Canvas* canvas : Canvas::Sorted())
            if (canvas->IsDrawnBy(camera)) Collector(*canvas, camera, draws).Collect();
        // An unchanged generation means that all entries fit the atlas. After the fourth pass the
        // list is returned as it stands.
        if (generation == Font::GetAtlasGeneration()) break;
    }
    return draws;
}

}  // namespace Engine
