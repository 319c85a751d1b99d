/*
 * Draws one eligible child at random, with a chance in proportion to its priority.
 */
#include "simulation/tasks/ChoosingSelector.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"

using namespace Engine;

bool ChoosingSelector::ChooseByWeight(FunctionRef<bool(int)> isEligible) {
    std::vector<std::pair<int, float>> priorityDic;
    float sum = 0;
    for (int child = 0; child < GetChildCount(); ++child)
        if (isEligible(child)) priorityDic.emplace_back(child, sum += GetChild(child).GetPriority());

    const float drawn = Random::Range(0.0f, sum);
    if (drawn > sum || drawn < 0) Log::Error("randomNum={}", drawn);
    // The sums only grow: priorities 1, 2 and 3 give 1, 3 and 6, so a draw of 2.5 takes the
    // second.
    for (const auto& [child, runningSum] : priorityDic) {
        if (runningSum < drawn) continue;
        curSelectIndex = child;
        return true;
    }
    return false;
}
