/*
 * Registers the movement tasks with the engine's type table, bases ahead of the tasks that name
 * them. A derived task lists only the fields it adds, as its second type argument points to the
 * base that describes the rest. State that a task works out while it runs, such as counters and
 * cached components, is not described.
 */
#include "simulation/tasks/Describing.h"
#include "simulation/tasks/movement/AgentWalk.h"
#include "simulation/tasks/movement/AnimatorCrossFade.h"
#include "simulation/tasks/movement/ChangeBehaviorComState.h"
#include "simulation/tasks/movement/ClearPathAndStop.h"
#include "simulation/tasks/movement/MySeek.h"
#include "simulation/tasks/movement/MySeek2.h"
#include "simulation/tasks/movement/NPCEscape.h"
#include "simulation/tasks/movement/NPCEscape2.h"
#include "simulation/tasks/movement/PanicRun.h"
#include "simulation/tasks/movement/RandomWalk.h"
#include "simulation/tasks/movement/SetPos.h"

using namespace Engine;
namespace AI = Assets::Scripts::AI;

void DescribeMovementTasks(Types& types) {
    HiddenTask<AgentWalk>(types, "Simulation.AgentWalk")
        .Field<&AgentWalk::walkAnim>("walkAnim", Authored)
        .Field<&AgentWalk::speed>("speed", Authored)
        .Field<&AgentWalk::angularSpeed>("angularSpeed", Authored)
        .Field<&AgentWalk::arriveDistance>("arriveDistance", Authored)
        .Field<&AgentWalk::position>("position", Authored)
        .Field<&AgentWalk::rotation>("rotation", Authored)
        .Field<&AgentWalk::UseAITreeTarget>("UseAITreeTarget", Authored);
    // `TurningWalk` lies between the two classes in C++ but is not described, so `AgentWalk` is
    // named as the base. An authored `speed` lasts only for a character that is neither chef nor
    // customer, since waking sets it for those two.
    HiddenTask<AI::MySeek, AgentWalk>(types, "Assets.Scripts.AI.MySeek")
        .Field<&AI::MySeek::bCanContinueWalk>("bCanContinueWalk", Authored);
    HiddenTask<AI::RandomWalk, AgentWalk>(types, "Assets.Scripts.AI.RandomWalk")
        .Field<&AI::RandomWalk::dis>("dis", Authored)
        .Field<&AI::RandomWalk::center>("center", Authored)
        .Field<&AI::RandomWalk::moveMinDis>("moveMinDis", Authored)
        .Field<&AI::RandomWalk::moveMaxDis>("moveMaxDis", Authored);
    // Not an `AgentWalk`, so it lists its own fields, though five of them share their names with
    // that base.
    HiddenTask<AI::MySeek2>(types, "Assets.Scripts.AI.MySeek2")
        .Field<&AI::MySeek2::speed>("speed", Authored)
        .Field<&AI::MySeek2::angularSpeed>("angularSpeed", Authored)
        .Field<&AI::MySeek2::arriveDistance>("arriveDistance", Authored)
        .Field<&AI::MySeek2::position>("position", Authored)
        .Field<&AI::MySeek2::rotation>("rotation", Authored);

    // A `checkWaitFrame` of 1 would end a run on its first tick without movement.
    HiddenTask<PanicRun>(types, "Simulation.PanicRun")
        .Field<&PanicRun::runSpeed>("runSpeed", Authored)
        .Field<&PanicRun::escapeAnim>("escapeAnim", Authored)
        .Field<&PanicRun::checkWaitFrame>("checkWaitFrame", Authored);
    // The two escapes add no fields: their constructors choose the default animation, and their
    // targets are drawn at run time.
    HiddenTask<NPCEscape, PanicRun>(types, "NPCEscape");
    HiddenTask<NPCEscape2, PanicRun>(types, "NPCEscape2");

    // Both values are in world space, unlike the `rotation` of the walks, which is local.
    HiddenTask<AI::SetPos>(types, "Assets.Scripts.AI.SetPos")
        .Field<&AI::SetPos::pos>("pos", Authored)
        .Field<&AI::SetPos::eulerAngle>("eulerAngle", Authored);
    HiddenTask<AI::ClearPathAndStop>(types, "Assets.Scripts.AI.ClearPathAndStop");
    HiddenTask<AnimatorCrossFade>(types, "AnimatorCrossFade").Field<&AnimatorCrossFade::AnimName>("AnimName", Authored);
    // `state` is false by default, which disables the tree.
    HiddenTask<AI::ChangeBehaviorComState>(types, "Assets.Scripts.AI.ChangeBehaviorComState")
        .Field<&AI::ChangeBehaviorComState::state>("state", Authored);
}
