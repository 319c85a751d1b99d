/*
 * Registers the customer tasks with the engine's type table, each under a fixed string name and
 * with the fields to be described for it. The names follow the C++ scope used here: types reached
 * through `AI::` carry the prefix "Assets.Scripts.AI.", the others stand bare. A task without a
 * `Field` call gets no field of its own here.
 */
#include "simulation/tasks/Describing.h"
#include "simulation/tasks/customer/AcceptFood.h"
#include "simulation/tasks/customer/BeginPickFood.h"
#include "simulation/tasks/customer/CarRecovery.h"
#include "simulation/tasks/customer/CheckEaterAction.h"
#include "simulation/tasks/customer/CustomerAction.h"
#include "simulation/tasks/customer/CustomerAppear.h"
#include "simulation/tasks/customer/CustomerEatFood.h"
#include "simulation/tasks/customer/CustomerEatFoodPosSelector.h"
#include "simulation/tasks/customer/CustomerRecovery.h"
#include "simulation/tasks/customer/DestroySelf.h"
#include "simulation/tasks/customer/EatFoodAction.h"
#include "simulation/tasks/customer/IsEscapeState.h"
#include "simulation/tasks/customer/IsHasFood.h"
#include "simulation/tasks/customer/ManWait.h"
#include "simulation/tasks/customer/NpcActionSelector.h"
#include "simulation/tasks/customer/NpcAngry.h"

using namespace Engine;
namespace AI = Assets::Scripts::AI;

void DescribeCustomerTasks(Types& types) {
    // The one task here that goes through `ScriptedAction`. Its `customerId` is described without
    // flags, because waking fills it from the character.
    ScriptedAction<CustomerAction>(types, "CustomerAction")
        .Field<&CustomerAction::CustomerActionType>("CustomerActionType", Authored | Scripted)
        .Field<&CustomerAction::customerId>("customerId");
    // `WithDuration` wraps the description first, and the chained fields are then added to what it
    // returns. `priority` is the task's own field, 0.1 by default, and not the priority of the
    // task in its tree.
    WithDuration(HiddenTask<EatFoodAction>(types, "EatFoodAction"))
        .Field<&EatFoodAction::priority>("priority", Authored)
        .Field<&EatFoodAction::CustomerActionType>("CustomerActionType", Authored);
    HiddenTask<AI::CustomerAppear>(types, "Assets.Scripts.AI.CustomerAppear")
        .Field<&AI::CustomerAppear::type>("type", Authored)
        .Field<&AI::CustomerAppear::actionTime>("actionTime", Authored)
        .Field<&AI::CustomerAppear::appearPosition>("appearPosition", Authored)
        .Field<&AI::CustomerAppear::appearRotation>("appearRotation", Authored);

    // The second type argument names the described base. `manType` and `actorLevel` are left out,
    // since `OnWake` sets them both.
    HiddenTask<AI::NpcActionSelector, PrioritySelectorTask>(types, "Assets.Scripts.AI.NpcActionSelector");
    HiddenTask<AI::CustomerEatFoodPosSelector, PrioritySelectorTask>(types,
                                                                     "Assets.Scripts.AI.CustomerEatFoodPosSelector");
    HiddenTask<AI::ManWait, WaitTask>(types, "Assets.Scripts.AI.ManWait");
    // The two conditions name `ConditionalTask` as their base, where the plain actions name none.
    HiddenTask<IsHasFood, ConditionalTask>(types, "IsHasFood")
        .Field<&IsHasFood::FoodId>("FoodId", Authored)
        .Field<&IsHasFood::FoodPosIndex>("FoodPosIndex", Authored);
    HiddenTask<IsEscapeState, ConditionalTask>(types, "IsEscapeState")
        .Field<&IsEscapeState::isEscape>("isEscape", Authored);

    HiddenTask<AI::CustomerRecovery>(types, "Assets.Scripts.AI.CustomerRecovery")
        .Field<&AI::CustomerRecovery::bNewKitchenCustomer>("bNewKitchenCustomer", Authored);
    HiddenTask<AI::NpcAngry>(types, "Assets.Scripts.AI.NpcAngry").Field<&AI::NpcAngry::walkAnim>("walkAnim", Authored);
    HiddenTask<AI::BeginPickFood>(types, "Assets.Scripts.AI.BeginPickFood");
    HiddenTask<AI::CustomerEatFood>(types, "Assets.Scripts.AI.CustomerEatFood");
    HiddenTask<AI::AcceptFood>(types, "Assets.Scripts.AI.AcceptFood");
    HiddenTask<AI::CheckEaterAction>(types, "Assets.Scripts.AI.CheckEaterAction");
    HiddenTask<AI::CarRecovery>(types, "Assets.Scripts.AI.CarRecovery");
    HiddenTask<AI::DestroySelf>(types, "Assets.Scripts.AI.DestroySelf");
}
