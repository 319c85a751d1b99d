/*
 * Runs one side of a greeting between two strollers and writes the outcome for both. While the
 * flag is down, a tick only checks the cooldown; once it is up, ticks cast a ray and hand the hit
 * object to SetTargetData, which pairs the two trees through their variables and then has
 * DoSayHello stamp the time and tell the scripts.
 */
#include "simulation/tasks/stroller/CheckSayHello.h"

#include "engine/scene/Layers.h"
#include "engine/trees/BehaviourTree.h"
#include "simulation/ai/FrontRays.h"
#include "simulation/tasks/Character.h"

using namespace Engine;

namespace {

constexpr float cooldown = 30;

}  // namespace

void CheckSayHello::OnStart() {
    myId = Character::Id(*this);
    sayHelloCDTime = cooldown;
}

TaskStatus CheckSayHello::OnTick() {
    canSayHello = GetVariables().GetOr("CanSayHello", false);
    if (canSayHello) return SuccessIf(CheckDoSayHello());
    // The tick that raises the flag still fails, so the search starts on the next one. After a
    // greeting at 100, the flag can rise from 130 on.
    if (Now() - GetVariables().Get<float>("LastSayHelloTime") >= sayHelloCDTime) SetSayHelloState(true);
    return TaskStatus::Failure;
}

bool CheckSayHello::CheckDoSayHello() {
    SceneObject* other = FindInFront(GetTransform(), checkDis, Layers::MaskOf({"MapNpc"}));
    return other && SetTargetData(other->GetTransform());
}

void CheckSayHello::SetSayHelloState(bool state) {
    GetVariables().Set("CanSayHello", state);
    canSayHello = state;
}

bool CheckSayHello::SetTargetData(Transform& target) {
    BehaviourTree* partner = target.GetObject().GetComponent<BehaviourTree>();
    // All conditions are tested before the first write, so a refused greeting changes neither
    // tree.
    if (!partner || !partner->variables.GetOr("CanSayHello", false) || !canSayHello) return false;

    target.LookAt(GetTransform().GetPosition());
    const int targetId = partner->variables.GetOr("MyId", Character::nobody);
    GetVariables().Set("actionTargetId", targetId);
    partner->variables.Set("actionTargetId", myId);
    DoSayHello(targetId, target);
    return true;
}

void CheckSayHello::DoSayHello(int targetId, Transform& target) {
    const auto now = std::make_shared<Variable>(Now());
    GetVariables().Set("LastSayHelloTime", now);
    target.GetObject().RequireComponent<BehaviourTree>().variables.Set("LastSayHelloTime", now);
    Character::Tell("MapNpcSayHello", myId, GetObject());
    Character::Tell("MapNpcSayHello", targetId, target.GetObject());
}
