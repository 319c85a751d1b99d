/*
 * Describes the task types of the behaviour trees: first the enums, then the two tasks that belong
 * to no group, then the chef, customer, movement and stroller groups through functions defined
 * elsewhere. A new group needs a declaration here and a call in DescribeTreeTaskTypes.
 */
#include "simulation/tasks/ChangeBehaviorComState.h"
#include "simulation/tasks/Describing.h"
#include "simulation/tasks/PrioritySeq.h"

using namespace Engine;
namespace AI = Assets::Scripts::AI;

void DescribeChefTasks(Types&);
void DescribeCustomerTasks(Types&);
void DescribeMovementTasks(Types&);
void DescribeStrollerTasks(Types&);

namespace {

// Each enum sits in its own block because their enumerators share names: Idle occurs in three of
// them, and one common scope would make it ambiguous.
void DescribeCodes(Types& types) {
// Takes the text and the value from one token, so MEMBER(Walk) becomes {"Walk", Walk} and the two
// cannot drift apart.
#define MEMBER(name) {#name, name}
    // clang-format off
    {
        using enum ChefActionEnum;
        types.Enum<ChefActionEnum>("ChefActionEnum", {MEMBER(None), MEMBER(WashVegetables), MEMBER(OpenFridege),
            MEMBER(Mix), MEMBER(PutFood), MEMBER(CookFood), MEMBER(Idle), MEMBER(CutFood), MEMBER(CookChips),
            MEMBER(PickSweetFood), MEMBER(Beverage), MEMBER(WaveHeat), MEMBER(Sweep), MEMBER(GuZhang),
            MEMBER(Idle_Duan), MEMBER(CookFood_Pan)});
    }
    {
        using enum CustomerActionEnum;
        types.Enum<CustomerActionEnum>("CustomerActionEnum", {MEMBER(LookMenu), MEMBER(EatFood), MEMBER(EatFood_1),
            MEMBER(EatFood_2), MEMBER(EatFood_3), MEMBER(EatFood_4), MEMBER(EatFood_5), MEMBER(EatFood_6), MEMBER(Talk),
            MEMBER(Leave), MEMBER(LookBuilding), MEMBER(LookFlower), MEMBER(Idle), MEMBER(SitIdle), MEMBER(SitDown),
            MEMBER(StandUp), MEMBER(SayHello), MEMBER(EatFood_7), MEMBER(EatFood_8), MEMBER(EatFood_9),
            MEMBER(EatFood_10), MEMBER(Idle_Duan), MEMBER(OrderFood), MEMBER(Wait_CallOrder), MEMBER(Walk)});
    }
    {
        using enum MapNpcActionEnum;
        types.Enum<MapNpcActionEnum>("MapNpcActionEnum", {MEMBER(Idle), MEMBER(Look), MEMBER(Walk)});
    }
    {
        using enum AI::CustomerAppearPosType;
        types.Enum<AI::CustomerAppearPosType>("Assets.Scripts.AI.CustomerAppearPosType", {MEMBER(InKitchen),
            MEMBER(OutDoors)});
    }
    // clang-format on
#undef MEMBER
    // These three enums get the extra mark; ChefActionEnum is left without it.
    types.Extend<CustomerActionEnum>().Unlisted();
    types.Extend<MapNpcActionEnum>().Unlisted();
    types.Extend<AI::CustomerAppearPosType>().Unlisted();
}

}  // namespace

void DescribeTreeTaskTypes(Types& types) {
    // The enums go in ahead of the tasks with fields of those types, such as mapNpcActionEnum of
    // MapNpcAction.
    DescribeCodes(types);
    HiddenTask<PrioritySeq, SequenceTask>(types, "PrioritySeq")
        .Field<&PrioritySeq::priority>("priority", Authored)
        .Field<&PrioritySeq::chefAction>("chefAction", Authored)
        .Field<&PrioritySeq::customerAction>("customerAction", Authored);
    HiddenTask<ChangeBehaviorComState>(types, "ChangeBehaviorComState")
        .Field<&ChangeBehaviorComState::bState>("bState", Authored);

    DescribeChefTasks(types);
    DescribeCustomerTasks(types);
    DescribeMovementTasks(types);
    DescribeStrollerTasks(types);
}
