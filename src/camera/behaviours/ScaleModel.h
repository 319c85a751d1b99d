#pragma once

#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"

/// Keeps its object at scale zero for `delayTime` seconds from its start, and then grows it back.
class ScaleModel : public Engine::Component {
public:
    float scaleTime = 0.5f;
    float delayTime = 1;

private:
    void OnStart() override { StartRoutine(PopIn(GetTransform().GetLocalScale())); }

    Engine::Routine PopIn(Engine::Vec3 orgScale) {
        GetTransform().SetLocalScale(Engine::Vec3::zero);
        co_await Engine::Seconds(delayTime);
        Engine::Tweens::Scale(GetTransform(), orgScale, scaleTime);
    }
};
