#pragma once

#include "engine/scene/SceneObject.h"

/// Hides its object and every descendant from its start until `delayTime` seconds later.
class Delay : public Engine::Component {
public:
    float delayTime = 1;

private:
    void OnStart() override {
        SetAllActive(false);
        CallLater(delayTime, [this] { SetAllActive(true); }, "DelayFunc");
    }

    void SetAllActive(bool active) const {
        for (const auto* part : GetObject().GetComponentsInChildren<Engine::Transform>(true))
            part->GetObject().SetActive(active);
    }
};
