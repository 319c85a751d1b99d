#pragma once

#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "simulation/tasks/Character.h"

namespace Engine {
class LineRenderer;
}

/// The base of the tasks that walk a character to a point with its navigation agent. While the character stands, its
/// obstacle, if it has one, takes the agent's place. The zero vector is no target.
class AgentWalk : public Engine::ActionTask {
public:
    void OnWake() override;
    void OnTreeRestart() override { OnWake(); }
    void OnStart() override { isWalking = false; }
    void OnEnd() override { isWalking = false; }

    /// Ends a cross-fade that is under way, and then starts an almost instant one, whatever `transitionDuration` says.
    void ForceCrossFade(std::string_view name, float transitionDuration = 0, int layer = 0,
                        float normalizedTime = Engine::Animator::noStartTime) const;

    virtual void RevertState() { agent->ResetPath(); }
    virtual void SetWalkState(bool /*walking*/) {}
    void SetWalkTargetPosition() {}

    Engine::Shared<std::string> walkAnim{"Walk"};
    Engine::Shared<float> speed = 1;
    Engine::Shared<float> angularSpeed;
    Engine::Shared<float> arriveDistance = 0.1f;
    Engine::Shared<Engine::Vec3> position;
    Engine::Shared<Engine::Vec3> rotation;  ///< The local Euler angles on arrival.
    bool UseAITreeTarget = false;

protected:
    /// Looks a missing agent up again, with a warning. False when there is still none.
    bool FindAgent();
    bool IsAgentReady() const;

    void SetObstacle(bool enabled) const;

    /// Swaps the agent for the obstacle.
    void Stand() const;
    void PlaceAtTarget() const;

    bool HasTarget() const { return !Approximately(position.Get(), Engine::Vec3::zero); }
    float DistanceTo(Engine::Vec3 point) const { return Distance(GetTransform().GetPosition(), point); }

    /// Starts the counts of the stuck check afresh.
    void ForgetProgress();

    /// Sets out for the target at `speed`, with the animation "Walk".
    void Stroll();

    Engine::Ref<Engine::NavAgent> agent;
    Engine::Ref<Engine::NavObstacle> obstacle;
    Engine::Ref<Engine::LineRenderer> lineRenderer;
    bool isWalking = false;  ///< A path has been asked for in this run.
    Engine::Vec3 lastPostion;
    int frameRecordDis = 0;  ///< Ticks of the turn, and then since `lastPostion` was taken.
};
