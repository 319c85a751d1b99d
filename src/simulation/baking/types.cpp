/*
 * Describes CheckMapInfo to the type system, tying the names used in authored content to the
 * scene, kitchen and scan settings, while what a bake gathers, such as the area lists and the
 * bounds met, is left out.
 */
#include "engine/types/Describer.h"
#include "simulation/baking/CheckMapInfo.h"

using namespace Engine;

void DescribeBakingTypes(Types& types) {
    types.Component<CheckMapInfo>("CheckMapInfo")
        .Unlisted()
        .Field<&CheckMapInfo::sceneName>("sceneName", Authored)
        .Field<&CheckMapInfo::prefabName>("prefabName", Authored)
        .Field<&CheckMapInfo::kitchenID>("kitchenID", Authored)
        .Field<&CheckMapInfo::bStopRunningScene>("bStopRunningScene", Authored)
        .Field<&CheckMapInfo::isHp>("isHp", Authored)
        .Field<&CheckMapInfo::checkMinX>("checkMinX", Authored)
        .Field<&CheckMapInfo::checkMaxX>("checkMaxX", Authored)
        .Field<&CheckMapInfo::checkMinZ>("checkMinZ", Authored)
        .Field<&CheckMapInfo::checkMaxZ>("checkMaxZ", Authored);
}
