/*
 * Registers the outline component, with its settings marked both `Authored` and `Scripted`, and
 * its public methods apart from the static canvas helper.
 */
#include "engine/types/Describer.h"
#include "luabridge/outline/OutlineCustom.h"

using namespace Engine;

void DescribeOutlineTypes(Types& types) {
    constexpr auto both = Authored | Scripted;
    // Setting a field only stores the value, while the two reset methods also update the material
    // and mark the mesh dirty.
    types.Component<OutlineCustom, MeshEffect>("OutlineCustom")
        .Field<&OutlineCustom::OutlineColor>("OutlineColor", both)
        .Field<&OutlineCustom::OutlineWidth>("OutlineWidth", both)
        .Field<&OutlineCustom::useBlendColor>("useBlendColor", both)
        .Field<&OutlineCustom::blendTopColor>("blendTopColor", both)
        .Field<&OutlineCustom::blendBottomColor>("blendBottomColor", both)
        .Method<&OutlineCustom::ResetOutlineColor>("ResetOutlineColor")
        .Method<&OutlineCustom::ResetOutlineColorAndWidth>("ResetOutlineColorAndWidth")
        .Method<&OutlineCustom::ModifyMesh>("ModifyMesh");
}
