#pragma once

#include "simulation/tasks/chef/StationSelector.h"

namespace Assets::Scripts::AI {

/// An ordinary selector whose end releases `Sweep`, which it never marks itself.
class ChefSweepSelector : public Engine::SelectorTask {
public:
    void OnEnd() override {
        chefId = Character::Id(*this);
        StationSelector::Release(chefId, ChefActionEnum::Sweep);
    }

    int chefId = 0;
};

}  // namespace Assets::Scripts::AI
