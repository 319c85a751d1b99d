#pragma once

#include "engine/widgets/RaycastFilter.h"
#include "engine/widgets/RectTransform.h"

/// Cuts a hole into its object's graphics, through which touches pass to what lies behind.
class EventPenetrate : public Engine::Component, public Engine::RaycastFilter {
public:
    bool AcceptsRaycast(Engine::Vec2 screenPoint, const Engine::Camera* camera) const override {
        return !target || !target->ContainsScreenPoint(screenPoint, camera);
    }

    Engine::Ref<Engine::RectTransform> target;  ///< The hole; without one, every touch is stopped.
};
