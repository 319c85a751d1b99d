#pragma once

#include "simulation/tasks/ChoosingSelector.h"

namespace Assets::Scripts::AI {

/// Draws what a character does next from its `PrioritySeq` children: for a customer, among what the player's level has
/// unlocked. It fails when there is nothing to draw.
class NpcActionSelector : public ChoosingSelector {
public:
    void OnWake() override;
    void OnStart() override;
    void OnEnd() override { curSelectIndex = noChild; }

    int manType = 0;
    int actorLevel = 0;  ///< As it was when the task woke.

private:
    bool IsEligible(int child) const;
};

}  // namespace Assets::Scripts::AI
