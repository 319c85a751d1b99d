/*
 * Climbs from a transform to the top of its tree and folds the active groups on the way into one
 * effect, for drawing and input alike.
 */
#include "engine/widgets/CanvasGroup.h"

#include "engine/scene/SceneObject.h"

namespace Engine {

CanvasGroup::Effect CanvasGroup::CombinedAt(const Transform* transform) {
    Effect effect;
    for (; transform; transform = transform->GetParent()) {
        const auto* group = transform->GetObject().GetComponent<CanvasGroup>();
        if (!group || !group->IsActive()) continue;
        // Two groups at 0.5 give 0.25; a flag once false stays false.
        effect.alpha *= Clamp01(group->alpha);
        effect.interactable &= group->interactable;
        effect.blocksRaycasts &= group->blocksRaycasts;
    }
    return effect;
}

}  // namespace Engine
