/*
 * Registers the chef tasks under the names by which tree assets refer to them. Classes inside the
 * namespace carry its dotted prefix, the others a bare name. `ScriptedAction` also gives the
 * scripts methods to call, while `HiddenTask` keeps a type unlisted.
 */
#include "simulation/tasks/Describing.h"
#include "simulation/tasks/chef/AcceptOrder.h"
#include "simulation/tasks/chef/ChefAction.h"
#include "simulation/tasks/chef/ChefActionSelector.h"
#include "simulation/tasks/chef/ChefActionSequence.h"
#include "simulation/tasks/chef/ChefFoodIdCondition.h"
#include "simulation/tasks/chef/ChefFreeAction.h"
#include "simulation/tasks/chef/ChefOrderActionSelector.h"
#include "simulation/tasks/chef/ChefRandomActionSelector.h"
#include "simulation/tasks/chef/ChefSweepSelector.h"
#include "simulation/tasks/chef/CookFoodOver.h"
#include "simulation/tasks/chef/Cooking.h"
#include "simulation/tasks/chef/IsHasOrder.h"

using namespace Engine;
namespace AI = Assets::Scripts::AI;

void DescribeChefTasks(Types& types) {
    // The last three fields carry neither flag, unlike those before them: the task writes them
    // itself as it wakes and runs.
    ScriptedAction<ChefAction>(types, "ChefAction")
        .Field<&ChefAction::ChefActionType>("ChefActionType", Authored | Scripted)
        .Field<&ChefAction::newChefAction>("newChefAction", Authored | Scripted)
        .Field<&ChefAction::actionTargetModel>("actionTargetModel", Authored | Scripted)
        .Field<&ChefAction::chefId>("chefId")
        .Field<&ChefAction::bActionUp>("bActionUp")
        .Field<&ChefAction::beginTime>("beginTime");
    // Adds no fields, since its duration bounds come from variables of the tree.
    types.Class<ChefFreeAction, ChefAction>("ChefFreeAction").Constructor<>();

    // `ChefOrderActionSelector` relies on both fields: `CookId` is the key of its map, and
    // `chefAction` the code that it occupies.
    HiddenTask<ChefActionSequence, SequenceTask>(types, "ChefActionSequence")
        .Field<&ChefActionSequence::CookId>("CookId", Authored)
        .Field<&ChefActionSequence::chefAction>("chefAction", Authored);
    // The base named is the engine's selector; the classes between, `StationSelector` and
    // `ChoosingSelector`, are not registered here.
    HiddenTask<AI::ChefOrderActionSelector, PrioritySelectorTask>(types, "Assets.Scripts.AI.ChefOrderActionSelector");
    HiddenTask<AI::ChefRandomActionSelector, PrioritySelectorTask>(types, "Assets.Scripts.AI.ChefRandomActionSelector")
        .Field<&AI::ChefRandomActionSelector::kitchenId>("kitchenId", Authored);
    HiddenTask<AI::ChefActionSelector, PrioritySelectorTask>(types, "Assets.Scripts.AI.ChefActionSelector");
    HiddenTask<AI::ChefSweepSelector, SelectorTask>(types, "Assets.Scripts.AI.ChefSweepSelector");

    HiddenTask<ChefFoodIdCondition, ConditionalTask>(types, "ChefFoodIdCondition")
        .Field<&ChefFoodIdCondition::FoodId>("FoodId", Authored);
    HiddenTask<IsHasOrder, ConditionalTask>(types, "IsHasOrder").Field<&IsHasOrder::isHasOrder>("isHasOrder", Authored);
    // These last three take the default base, `ActionTask`, and have no fields to fill in.
    HiddenTask<AI::CookFoodOver>(types, "Assets.Scripts.AI.CookFoodOver");
    HiddenTask<AI::Cooking>(types, "Assets.Scripts.AI.Cooking");
    HiddenTask<AI::AcceptOrder>(types, "Assets.Scripts.AI.AcceptOrder");
}
