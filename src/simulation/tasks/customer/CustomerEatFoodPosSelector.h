#pragma once

#include "simulation/tasks/Character.h"
#include "simulation/tasks/ChoosingSelector.h"

namespace Assets::Scripts::AI {

/// Runs child n for a free chair n, so never child 0; without a chair or its child, child 1. It does not take the
/// chair.
class CustomerEatFoodPosSelector : public ChoosingSelector {
public:
    void OnStart() override {
        int chair = Character::Manager().GetEmptyEatFoodPos();
        if (chair < 0 || chair >= GetChildCount()) {
            Engine::Log::Info("childCount {}", GetChildCount());
            Engine::Log::Info("error empty pos of {}", chair);
            chair = 1;
        }
        curSelectIndex = chair < GetChildCount() ? chair : noChild;
        ChoosingSelector::OnStart();
    }
};

}  // namespace Assets::Scripts::AI
