#pragma once

#include "engine/scene/Transform.h"
#include "script/Value.h"

/// Flies its object to a target that may be moving, and reports the arrival once. It waits while the target is missing.
class EfxMove : public Engine::Component {
public:
    using Callback = Engine::Delegate<void(const Script::Value& param)>;

    /// With a negative duration it stays where it is.
    void SetTarget(Engine::Transform* goal, float seconds, Script::Value value, Callback callback);

    Engine::Ref<Engine::Transform> target;
    float duration = 1;

private:
    void OnFrame() override;

    Callback arriveCallBack;
    Script::Value param;
    float moveTime = 0;
    Engine::Vec3 startPos;
    bool bStop = false;
};
