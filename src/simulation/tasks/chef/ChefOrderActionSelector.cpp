/*
 * Finds the child that cooks the chef's order, by station or by food type, and occupies its action
 * code. The inherited `OnEnd` releases that code.
 */
#include "simulation/tasks/chef/ChefOrderActionSelector.h"

#include "core/config/AppConst.h"
#include "simulation/tasks/chef/ChefActionSequence.h"
#include "tables/TableManager.h"

using namespace Engine;

namespace Assets::Scripts::AI {

void ChefOrderActionSelector::OnWake() {
    dic.clear();
    // Of two children with the same `CookId`, the later one is kept.
    for (int child = 0; child < GetChildCount(); ++child) dic[GetChild<ChefActionSequence>(child).GetCookId()] = child;
}

int ChefOrderActionSelector::CurrentChildIndex() {
    chefId = Character::Id(*this);
    // `FindBranch` throws before `Occupy` is reached, so a failed search marks no code.
    curSelectIndex = FindBranch();
    Occupy(GetChild<ChefActionSequence>(curSelectIndex).GetChefAction());
    return curSelectIndex;
}

int ChefOrderActionSelector::FindBranch() const {
    const int foodId = Character::FoodId(*this);
    if (foodId == noFood) throw Error("there is no order");

    if (AppConst::bNewVersion) {
        const int type = Character::Manager().GetTransBehaviorTreeIntValue(GetTransform(), "GreatFoodType");
        if (type < 1 || type > GetChildCount()) throw Error("no branch cooks GreatFoodType {}", type);
        // Types count from 1, children from 0: with three children, type 3 gives child 2 and type
        // 4 throws.
        return type - 1;
    }
    const auto food = Require(BaseBehaviour::tableMgr()->foodTable, "the food table").GetItemByKey(foodId);
    const auto branch = food ? dic.find(food->kitchenid) : dic.end();
    if (branch == dic.end()) throw Error("no branch cooks the food {}", foodId);
    return branch->second;
}

}  // namespace Assets::Scripts::AI
