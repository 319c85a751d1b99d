/*
 * Finds the topmost graphic of a canvas at a point by searching its objects in the reverse of the
 * drawing order. What lies above the canvas object is checked before the search; during it, a
 * nested canvas, a group or a filter can cut off a whole branch.
 */
#include "engine/widgets/GraphicRaycaster.h"

#include "engine/scene/SceneObject.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/EventSystem.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/RaycastFilter.h"

namespace Engine {
namespace {

struct Cast {
    /// Children are drawn over their parent, and later ones over earlier ones.
    Graphic* Topmost(const SceneObject& object) const {
        Graphic* own = nullptr;
        // All these components are checked before any child, since one that shuts the touch out
        // does so for the branch, wherever it stands among them.
        for (Component* component : object.Components().subspan(1)) {
            if (ShutsOut(*component)) return nullptr;
            if (!own && component->IsActive()) own = dynamic_cast<Graphic*>(component);
        }
        const auto children = object.GetTransform().Children();
        for (auto child = children.rbegin(); child != children.rend(); ++child) {
            const SceneObject& below = (*child)->GetObject();
            if (Graphic* hit = below.IsActiveSelf() ? Topmost(below) : nullptr) return hit;
        }
        // Asked last because the children lie over it. A graphic that is no target, or is missed,
        // does not keep touches from them.
        return own && own->raycastTarget && own->IsHitAt(point, camera) ? own : nullptr;
    }

    /// Whether the component keeps this touch from its object and all below it.
    bool ShutsOut(const Component& component) const {
        // The canvas being searched must not stop its own search. A nested one that sorts on its
        // own is left to its own raycaster, as its place in the order may differ.
        if (const auto* inner = dynamic_cast<const Canvas*>(&component))
            return inner != &canvas && (!inner->IsActive() || inner->overrideSorting);
        if (!component.IsActive()) return false;
        if (const auto* group = dynamic_cast<const CanvasGroup*>(&component)) return !group->blocksRaycasts;
        const auto* filter = dynamic_cast<const RaycastFilter*>(&component);
        return filter && !filter->AcceptsRaycast(point, camera);
    }

    const Canvas& canvas;
    const Camera* camera;
    Vec2 point;
};

}  // namespace

Graphic* GraphicRaycaster::Raycast(Vec2 screenPoint) const {
    const auto* canvas = GetObject().GetComponent<Canvas>();
    if (!IsActive() || !canvas || !canvas->IsActive()) return nullptr;
    const Camera* camera = canvas->GetEventCamera();
    if (!camera && !canvas->IsDrawnBy(nullptr)) return nullptr;
    // Begins at the parent, because the search itself meets a group on this object.
    if (!CanvasGroup::CombinedAt(GetTransform().GetParent()).blocksRaycasts) return nullptr;
    return Cast{*canvas, camera, screenPoint}.Topmost(GetObject());
}

void GraphicRaycaster::OnEnable() { EventSystem::Start(); }

}  // namespace Engine
