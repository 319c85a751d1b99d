#include "simulation/tasks/chef/StationSelector.h"

namespace {

void Use(int chefId, ChefActionEnum action, bool isUsing) {
    Character::Manager().UseCookType(chefId, static_cast<int>(action), isUsing);
}

}  // namespace

void StationSelector::Release(int chefId, ChefActionEnum action) {
    Use(chefId, action, false);
    Character::Tell("DOChefActionOver", static_cast<int>(action), chefId);
}

void StationSelector::OnEnd() {
    if (const auto action = std::exchange(occupied, std::nullopt)) Release(chefId, *action);
}

void StationSelector::Occupy(ChefActionEnum action) {
    if (occupied && occupied != action) Use(chefId, *std::exchange(occupied, std::nullopt), false);
    Use(chefId, action, true);
    // The scripts hear of the mark before it is recorded. If they stopped the tree then, its end came too early.
    if (IsRunning())
        occupied = action;
    else
        Use(chefId, action, false);
}
