#pragma once

#include "simulation/tasks/movement/AgentWalk.h"

namespace Assets::Scripts::AI {

/// Walks a stroller to "TargetPosition". Stuck on its way, it gives up with success; where the path ends short of the
/// target, it walks on to a new one.
class RandomSeek : public AgentWalk {
public:
    Engine::TaskStatus OnTick() override;
    void OnPause(bool paused) override { bDowaitOneFrame |= paused; }

    float dis = 0.04f;  ///< Of arrival.

private:
    Engine::TaskStatus Walk();
    bool IsPathOpen() const;

    bool bDowaitOneFrame = true;
};

}  // namespace Assets::Scripts::AI
