#pragma once

#include "simulation/tasks/ChoosingSelector.h"

namespace Assets::Scripts::AI {

/// Runs one child, drawn by weight among them all.
class ChefActionSelector : public ChoosingSelector {
public:
    ChefActionSelector() { curSelectIndex = 0; }

    void OnStart() override {
        ChoosingSelector::OnStart();
        ChooseByWeight([](int) { return true; });
    }
};

}  // namespace Assets::Scripts::AI
