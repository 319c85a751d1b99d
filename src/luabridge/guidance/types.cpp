/*
 * Describes the spotlight components and the members that scripts reach on them. The target field
 * is described once, on the base that both controllers share.
 */
#include "engine/types/Describer.h"
#include "luabridge/guidance/CircleGuidanceController.h"
#include "luabridge/guidance/RectGuidanceController.h"

using namespace Engine;

void DescribeGuidanceTypes(Types& types) {
    // Described before the two types that name it as their base.
    types.Component<GuidanceMask>("GuidanceMask")
        .Unlisted()
        .Field<&GuidanceMask::target>("target", Authored | Scripted);
    types.Component<CircleGuidanceController, GuidanceMask>("CircleGuidanceController")
        .Method<&CircleGuidanceController::Start>("Start")
        .Method<&CircleGuidanceController::SetTarget>("SetTarget")
        .Method<&CircleGuidanceController::RefreshMask>("RefreshMask");
    types.Component<RectGuidanceController, GuidanceMask>("RectGuidanceController")
        .Method<&RectGuidanceController::Start>("Start")
        .Method<&RectGuidanceController::SetTarget>("SetTarget");
}
