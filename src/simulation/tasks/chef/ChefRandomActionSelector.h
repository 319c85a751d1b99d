#pragma once

#include "simulation/tasks/chef/StationSelector.h"

namespace Assets::Scripts::AI {

/// Draws a pastime that no chef is at from its `PrioritySeq` children. With none to draw it repeats its last one.
class ChefRandomActionSelector : public StationSelector {
public:
    void OnWake() override { chefId = Character::Id(*this); }
    void OnTreeRestart() override { OnWake(); }
    void OnStart() override;

    int kitchenId = 1;

private:
    ChefActionEnum ActionOf(int child) const;
};

}  // namespace Assets::Scripts::AI
