/*
 * Registers the stroller tasks with the type system, giving the names and the authored fields
 * under which they are known there. Renaming a C++ member leaves these strings as they are.
 */
#include "simulation/tasks/Describing.h"
#include "simulation/tasks/stroller/CheckBlockFront.h"
#include "simulation/tasks/stroller/CheckSayHello.h"
#include "simulation/tasks/stroller/MapNpcAction.h"
#include "simulation/tasks/stroller/RandomMapNpcNextAction.h"
#include "simulation/tasks/stroller/RandomSeek.h"

using namespace Engine;
namespace AI = Assets::Scripts::AI;

void DescribeStrollerTasks(Types& types) {
    HiddenTask<RandomMapNpcNextAction>(types, "RandomMapNpcNextAction");
    // The class is a TimedAction, so its description passes through WithDuration before its own
    // field is added.
    WithDuration(HiddenTask<MapNpcAction>(types, "MapNpcAction"))
        .Field<&MapNpcAction::mapNpcActionEnum>("mapNpcActionEnum", Authored);
    // The registered name spells out the namespace; the AI alias shortens only the C++ side.
    HiddenTask<AI::RandomSeek, AgentWalk>(types, "Assets.Scripts.AI.RandomSeek")
        .Field<&AI::RandomSeek::dis>("dis", Authored);
    HiddenTask<CheckSayHello, ConditionalTask>(types, "CheckSayHello")
        .Field<&CheckSayHello::sayHelloCDTime>("sayHelloCDTime", Authored)
        .Field<&CheckSayHello::checkDis>("checkDis", Authored);
    HiddenTask<CheckBlockFront, ConditionalTask>(types, "CheckBlockFront")
        .Field<&CheckBlockFront::checkDis>("checkDis", Authored)
        .Field<&CheckBlockFront::idStr>("idStr", Authored);
}
