#pragma once

#include "simulation/tasks/chef/StationSelector.h"

namespace Assets::Scripts::AI {

/// Runs the `ChefActionSequence` that cooks the chef's order. It fails with an error when there is none.
class ChefOrderActionSelector : public StationSelector {
public:
    void OnWake() override;
    void OnTreeRestart() override { OnWake(); }
    int CurrentChildIndex() override;

private:
    int FindBranch() const;

    std::map<int, int> dic;  ///< From a `CookId` to its child.
};

}  // namespace Assets::Scripts::AI
