/*
 * Filters the children by whether their action is free and allowed, draws one by weight, and
 * occupies its code until the selector ends.
 */
#include "simulation/tasks/chef/ChefRandomActionSelector.h"

#include "core/config/AppConst.h"
#include "simulation/tasks/PrioritySeq.h"

using namespace Engine;

namespace Assets::Scripts::AI {

void ChefRandomActionSelector::OnStart() {
    const AIManager& manager = Character::Manager();
    const int level = Variables::Global().Get<int>("ActorLevel");
    const bool chosen = ChooseByWeight([&](int child) {
        const int code = static_cast<int>(ActionOf(child));
        if (manager.CheckCookTypeIsUsing(code)) return false;
        // `curSelectIndex` still holds the previous choice here, so the new version does not draw
        // the same child twice running.
        return AppConst::bNewVersion ? child != curSelectIndex : manager.CheckActionTypeIsUnlock(code, level);
    });
    if (chosen) return Occupy(ActionOf(curSelectIndex));

    Log::Error("ChefRandomActionSelector select error!");
    // Recorded without a new mark, yet `OnEnd` releases it and tells the scripts.
    if (curSelectIndex != noChild) occupied = ActionOf(curSelectIndex);
}

ChefActionEnum ChefRandomActionSelector::ActionOf(int child) const {
    return GetChild<PrioritySeq>(child).GetChefAction();
}

}  // namespace Assets::Scripts::AI
