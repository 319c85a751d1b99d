#pragma once

#include "engine/trees/Task.h"

/// Succeeds when the stroller greets another who stands in front of it. Both need "CanSayHello". This task only ever
/// sets that flag, once "LastSayHelloTime" is long enough ago; clearing it is for the scripts.
class CheckSayHello : public Engine::ConditionalTask {
public:
    void OnStart() override;
    void OnTreeRestart() override { OnStart(); }
    Engine::TaskStatus OnTick() override;

    /// The first stroller that a ray hits decides.
    bool CheckDoSayHello();
    void DoSayHello(int targetId, Engine::Transform& target);

    float sayHelloCDTime = 0;  ///< Starting overwrites it.
    bool canSayHello = false;
    float checkDis = 1.8f;

private:
    void SetSayHelloState(bool state);
    bool SetTargetData(Engine::Transform& target);

    int myId = 0;
};
