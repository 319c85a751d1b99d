#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// Fades, locks or lets touches through the widgets of its object and all below.
class CanvasGroup : public Component {
public:
    struct Effect {
        float alpha = 1;
        bool interactable = true;
        bool blocksRaycasts = true;
    };

    /// What the active groups at a transform and above it do together.
    static Effect CombinedAt(const Transform* transform);

    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};

}  // namespace Engine
