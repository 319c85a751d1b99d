/*
 * Holds the steps from which the walking tasks build their ticks: fetching components on waking,
 * swapping agent and obstacle, and starting animations. Apart from `FindAgent`, the methods use
 * the agent without a check, so a tick must call that one first and stop if it fails.
 */
#include "simulation/tasks/movement/AgentWalk.h"

#include "engine/render/LineRenderer.h"

using namespace Engine;

namespace {

constexpr float instantFade = 0.001f;

}  // namespace

void AgentWalk::OnWake() {
    SceneObject& object = GetObject();
    agent = object.GetComponent<NavAgent>();
    obstacle = object.GetComponent<NavObstacle>();
    lineRenderer = object.GetOrAddComponent<LineRenderer>();
    lineRenderer->SetEnabled(false);
}

void AgentWalk::ForceCrossFade(std::string_view name, float, int layer, float normalizedTime) const {
    if (!GetObject().IsActiveInHierarchy()) return;
    Animator& animator = GetObject().RequireComponent<Animator>();
    // A zero-length update evaluates the animator without moving time on. If a next state then
    // shows, a fade is under way: its target is played at once and evaluated, so that the new fade
    // starts from a settled state.
    animator.Update(0);
    if (const int next = animator.GetNextState(layer).fullPathHash) {
        animator.Play(next, layer);
        animator.Update(0);
    }
    animator.CrossFade(name, instantFade, layer, normalizedTime);
}

bool AgentWalk::FindAgent() {
    if (agent) return true;
    Log::Warning("组件为空");
    return agent = GetObject().GetComponent<NavAgent>();
}

bool AgentWalk::IsAgentReady() const { return agent->IsEnabled() && agent->IsOnMesh(); }

void AgentWalk::SetObstacle(bool enabled) const {
    if (obstacle) obstacle->SetEnabled(enabled);
}

void AgentWalk::Stand() const {
    // The agent goes off before the obstacle comes on, so the two are not enabled together here.
    agent->SetEnabled(false);
    SetObstacle(true);
}

void AgentWalk::PlaceAtTarget() const {
    GetTransform().SetPosition(position.Get());
    GetTransform().SetLocalEulerAngles(rotation.Get());
}

void AgentWalk::ForgetProgress() {
    frameRecordDis = 0;
    lastPostion = Vec3::zero;
}

void AgentWalk::Stroll() {
    agent->ResetPath();
    agent->SetSpeed(speed.Get());
    ForceCrossFade("Walk");
    agent->SetDestination(position.Get());
    isWalking = true;
}
