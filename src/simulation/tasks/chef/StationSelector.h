#pragma once

#include <optional>

#include "simulation/tasks/Character.h"
#include "simulation/tasks/ChoosingSelector.h"

/// A selector whose choice occupies an action code, which no other chef takes up until the selector ends.
class StationSelector : public ChoosingSelector {
public:
    /// Frees the code, and tells the scripts that the action is over.
    static void Release(int chefId, ChefActionEnum action);

    void OnEnd() override;

    int chefId = Character::nobody;

protected:
    /// Marks the code as in use, and frees another that this run has marked.
    void Occupy(ChefActionEnum action);

    std::optional<ChefActionEnum> occupied;  ///< What the end of this run releases.
};
