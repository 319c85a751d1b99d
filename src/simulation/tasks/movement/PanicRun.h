#pragma once

#include "engine/navigation/NavAgent.h"
#include "simulation/tasks/Character.h"

/// The base of the two escapes: a run to a random point, which succeeds on the fourth tick without movement.
class PanicRun : public Engine::ActionTask {
public:
    void OnWake() override;
    Engine::TaskStatus OnTick() override;

    virtual void randomTargetPos() = 0;
    void SetRunState() const;

    Engine::Shared<float> runSpeed = 10;  ///< Waking overwrites it.
    std::string escapeAnim;
    int checkWaitFrame = 4;

protected:
    explicit PanicRun(std::string escapeAnim) : escapeAnim(std::move(escapeAnim)) {}

    /// Whether a run picks its target and plays its animation even when the agent cannot walk.
    virtual bool PanicsOffTheMesh() const = 0;

    Engine::Vec3 curTarget;

private:
    void BeginRun();

    Engine::Ref<Engine::NavAgent> agent;
    Engine::Vec3 lastPostion;
    bool isRuning = false;
    int waitFrame = 0;  ///< Ticks without movement since a path was last asked for.
};
