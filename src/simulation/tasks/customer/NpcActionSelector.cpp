/*
 * Draws a child only when no choice stands. The character's type and the level are read once on
 * waking, and the level then filters a customer's children on each draw. Since the end of a run
 * clears the index, the next start draws afresh.
 */
#include "simulation/tasks/customer/NpcActionSelector.h"

#include <algorithm>

#include "simulation/tasks/Character.h"
#include "simulation/tasks/PrioritySeq.h"

namespace Assets::Scripts::AI {
namespace {

using enum CustomerActionEnum;
constexpr CustomerActionEnum waysToEat[] = {EatFood_1, EatFood_2, EatFood_3, EatFood_4, EatFood_5,
                                            EatFood_6, EatFood_7, EatFood_8, EatFood_9, EatFood_10};

}  // namespace

void NpcActionSelector::OnWake() {
    curSelectIndex = noChild;
    manType = Character::Type(*this);
    actorLevel = Engine::Variables::Global().Get<int>("ActorLevel");
}

void NpcActionSelector::OnStart() {
    if (curSelectIndex == noChild) ChooseByWeight([this](int child) { return IsEligible(child); });
    ChoosingSelector::OnStart();
}

bool NpcActionSelector::IsEligible(int child) const {
    if (manType != ManType::customer) return true;
    const AIManager& manager = Character::Manager();
    const CustomerActionEnum action = GetChild<PrioritySeq>(child).GetCustomerAction();
    // Eating counts as one action with ten ways: EatFood_1 in use and EatFood_2 unlocked but free
    // still leaves the child eligible.
    if (action != EatFood) return manager.CheckActionTypeIsUnlock(static_cast<int>(action), actorLevel);
    return std::ranges::any_of(waysToEat, [&](CustomerActionEnum way) {
        const int code = static_cast<int>(way);
        return manager.CheckActionTypeIsUnlock(code, actorLevel) && !manager.CheckCookTypeIsUsing(code);
    });
}

}  // namespace Assets::Scripts::AI
