/*
 * Each tick checks the agent and target, frees the character from its obstacle, lets the first
 * turn finish, and then walks. `isWalking` steers the walk: while it is false the next tick sets
 * out again, and the chef's repath flag and the stuck check both work by clearing it. Arrival and
 * teleport end the run through `Succeed`.
 */
#include "simulation/tasks/movement/MySeek.h"

#include "core/config/AppConst.h"

using namespace Engine;

namespace Assets::Scripts::AI {
namespace {

constexpr float turnSteps = 2;
constexpr float f_minDis = 0.3f;
constexpr float standingDistance = 0.01f;
constexpr int ticksPerSample = 16;

constexpr float newVersionSpeed = 1;
constexpr float customerSpeed = 1.5f;
constexpr float chefSpeed = 2;
constexpr float hurryFactor = 2.5f;

}  // namespace

MySeek::MySeek() : TurningWalk(turnSteps) { speed = chefSpeed; }

void MySeek::OnWake() {
    manType = Character::Type(*this);
    // The new version's speed wins over the type. Otherwise a character that is neither customer
    // nor chef keeps the speed it has.
    if (AppConst::bNewVersion)
        speed.Set(newVersionSpeed);
    else if (manType == ManType::customer || manType == ManType::chef)
        speed.Set(manType == ManType::chef ? chefSpeed : customerSpeed);
    myId = Character::Id(*this);
    TurningWalk::OnWake();
}

TaskStatus MySeek::OnTick() {
    if (!GetObject().IsActiveInHierarchy() || !FindAgent()) return TaskStatus::Failure;
    agent->SetEnabled(true);
    if (UseAITreeTarget) TakeTreeTarget();
    if (!HasTarget()) return TaskStatus::Failure;

    // The obstacle and the agent both go off for the rest of this tick. The next tick enables the
    // agent again, with the obstacle already gone.
    if (obstacle && obstacle->IsEnabled()) {
        obstacle->SetEnabled(false);
        agent->SetEnabled(false);
        return TaskStatus::Running;
    }
    return Turn() ? TaskStatus::Running : Walk();
}

void MySeek::TakeTreeTarget() {
    const auto take = [&](Shared<Vec3>& field, std::string_view name) {
        // A missing variable, or one of another type, leaves the field as it was.
        const auto& variable = GetVariables().Find(name);
        if (variable && variable->HasTypeOf(Vec3())) field.Bind(variable);
    };
    take(position, "TargetPosition");
    take(rotation, "TargetRotation");
}

TaskStatus MySeek::Walk() {
    AIManager& manager = Character::Manager();
    if (manType == ManType::chef && manager.CheckChefNeedRepath(GetObject())) {
        isWalking = false;
        manager.SetNeedRepathState(GetObject(), false);
    }
    if (DistanceTo(position.Get()) < f_minDis) return Arrive();

    if (!isWalking) {
        if (manager.GetBehaviorTreeBoolVariable(GetObject(), "NeedResetPos")) return Teleport();
        SetOut();
    }
    // An exact match with the last sample means no movement. Say the count reaches 16 and a sample
    // is taken: if the character is still there on the next tick, `isWalking` falls, and the tick
    // after that sets out again.
    if (DistanceTo(lastPostion) == 0) isWalking = false;
    if (frameRecordDis == ticksPerSample) {
        frameRecordDis = 0;
        lastPostion = GetTransform().GetPosition();
    }
    return TaskStatus::Running;
}

TaskStatus MySeek::Arrive() {
    RevertState();
    // A walk that will continue keeps the spot it reached, up to 0.3 from the target, and takes
    // only the rotation.
    if (bCanContinueWalk)
        GetTransform().SetLocalEulerAngles(rotation.Get());
    else
        PlaceAtTarget();
    Stand();
    return Succeed();
}

TaskStatus MySeek::Teleport() {
    Character::Manager().SetBehaviorTreeBoolVariable(GetObject(), "NeedResetPos", false);
    PlaceAtTarget();
    RevertState();
    return Succeed();
}

TaskStatus MySeek::Succeed() {
    // The next `Walk` of this chef finds the flag, lowers it and plans a new path.
    if (manType == ManType::chef) Character::Manager().SetNeedRepathState(GetObject(), true);
    frameRecordDis = 0;
    return TaskStatus::Success;
}

void MySeek::SetOut() {
    ForgetProgress();
    // Set even if the agent is not ready and gets no path; the stuck check then leads back here.
    isWalking = true;
    if (IsAgentReady()) {
        agent->ResetPath();
        SetObstacle(false);
        agent->SetEnabled(false);
        agent->SetEnabled(true);
        agent->SetDestination(position.Get());
        GetTransform().LookAt(position.Get());
    }
    SetWalkState(true);
}

void MySeek::RevertState() {
    if (bCanContinueWalk) return;
    const std::string& gait = walkAnim.Get();
    const bool carries = gait == "Walk_Up" || gait == "Run_Up";
    if (gait == "Walk" || gait == "Run" || (carries && manType == ManType::customer))
        ForceCrossFade("Idle");
    else if (carries && manType == ManType::chef)
        ForceCrossFade("Idle_Up");
}

void MySeek::SetWalkState(bool walking) {
    if (!walking && DistanceTo(lastPostion) < standingDistance)
        RevertState();
    else
        ForceCrossFade(walkAnim.Get());
    if (AppConst::bNewVersion) return;
    // A chef with food at speed 2 gets 2 * 2.5 = 5.
    const bool hurries = manType == ManType::chef && Character::FoodId(*this) != noFood;
    agent->SetSpeed(speed.Get() * (hurries ? hurryFactor : 1));
}

}  // namespace Assets::Scripts::AI
