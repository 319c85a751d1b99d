/*
 * Seats a customer on a chair and later stands it up again, with `seated` tying the two halves
 * together. Other action codes only notify the scripts.
 */
#include "simulation/tasks/customer/EatFoodAction.h"

#include "engine/navigation/NavAgent.h"
#include "engine/tween/Tweens.h"
#include "simulation/kitchen/KitchenManager.h"

using namespace Engine;

namespace {

constexpr float glideTime = 0.3f;

struct Pose {
    Vec3 position, angles;
};

/// Raises for a record that is missing or too short.
Pose PoseOf(const std::shared_ptr<QuickType::NChair>& record, std::string_view list, int chair) {
    if (!record) throw Error("{} has no chair {}", list, chair);
    return {QuickType::ToVector(record->Pos), QuickType::ToVector(record->EulerAngles)};
}

}  // namespace

void EatFoodAction::DoAction() {
    CheckCustomerId();
    if (CustomerActionType == CustomerActionEnum::SitDown) SitDown();
    Character::Tell("DOCustomerAction", Code(), customerId);
}

void EatFoodAction::SitDown() {
    const int chair = GetVariables().Get<int>("EatFoodPosType");
    // Read before anything changes, so a missing record throws while the chair is still free.
    const Pose seat = PoseOf(BaseBehaviour::kitchenManager()->GetEatFoodInChairCfg(chair), "GoInChair", chair);
    NavAgent& agent = GetObject().RequireComponent<NavAgent>();

    Character::Manager().UseEatFoodPos(chair, true);
    // Set right after the chair is taken, so that `DoActionOver` knows to free it.
    seated = true;
    agent.SetEnabled(false);
    // The angles are applied only once the glide completes.
    glide = Tweens::Move(GetTransform(), seat.position, glideTime).OnComplete([transform = Ref(&GetTransform()), seat] {
        transform->SetEulerAngles(seat.angles);
    });
}

void EatFoodAction::DoActionOver() {
    // The end of any run arrives here, even one that never sat down; the exchange lets each
    // sitting be undone once.
    if (!std::exchange(seated, false)) return;
    // A run cut short within the glide would otherwise still be pulled towards the seat.
    glide.Kill();

    // The chair first, so that nothing that goes wrong below leaves it taken.
    const int chair = GetVariables().Get<int>("EatFoodPosType");
    Character::Manager().UseEatFoodPos(chair, false);
    GetObject().RequireComponent<NavAgent>().SetEnabled(true);
    Character::CrossFade(*this, "StandUp");

    // Looked up last because it may throw, when the chair is already free and the agent enabled.
    const Pose beside = PoseOf(BaseBehaviour::kitchenManager()->GetEatFoodDownChairCfg(chair), "ComeDownChair", chair);
    GetTransform().SetPosition(beside.position);
    GetTransform().SetEulerAngles(beside.angles);
}
