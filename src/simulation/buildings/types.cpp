/*
 * Describes the building components to the type system, giving the names by which content and
 * scripts know their members. The marker components and the trigger building are unlisted and have
 * at most authored fields. BuildingMsg is the one that also offers fields and methods to scripts.
 * A name string here is a contract with content and scripts, so it must stay when a C++ member is
 * renamed.
 */
#include "content/dynamic/LoaderBytesVO.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/scene/Transform.h"
#include "engine/types/Describer.h"
#include "simulation/buildings/BaseBlock.h"
#include "simulation/buildings/BaseBuilding.h"
#include "simulation/buildings/BuildingMsg.h"
#include "simulation/buildings/BuildingSelecting.h"
#include "simulation/buildings/StaticBuilding.h"

using namespace Engine;

void DescribeBuildingTypes(Types& types) {
    // The C++ name and the content name differ for one field: the member type is read from
    // "buildingType".
    types.Component<BaseBuilding>("BaseBuilding")
        .Unlisted()
        .Field<&BaseBuilding::buildingID>("buildingID", Authored)
        .Field<&BaseBuilding::buildingCfgID>("buildingCfgID", Authored)
        .Field<&BaseBuilding::type>("buildingType", Authored)  // In content, "type" names the component.
        .Field<&BaseBuilding::defaultMaterial>("defaultMaterial", Authored);

    types.Component<BaseBlock>("BaseBlock").Unlisted().Field<&BaseBlock::blockID>("blockID", Authored);

    // Has no fields to describe, because its count and kept material are private state that builds
    // up as colliders come and go.
    types.Component<StaticBuilding>("StaticBuilding").Unlisted();

    // The four images and the camera can be set in content, so a marker authored with uiCamera
    // does not depend on InitCamera. The running sequence stays private.
    types.Component<BuildingSelecting>("BuildingSelecting")
        .Unlisted()
        .Field<&BuildingSelecting::img1>("img1", Authored)
        .Field<&BuildingSelecting::img2>("img2", Authored)
        .Field<&BuildingSelecting::img3>("img3", Authored)
        .Field<&BuildingSelecting::img4>("img4", Authored)
        .Field<&BuildingSelecting::uiCamera>("uiCamera", Authored);

    constexpr auto both = Authored | Scripted;
    // The fields marked with both flags are plain values and a link that scripts keep with the
    // building. The loaded objects and the loader are described without those flags, since they
    // are filled while the game runs.
    types.Component<BuildingMsg>("BuildingMsg")
        .Field<&BuildingMsg::buildingId>("buildingId", both)
        .Field<&BuildingMsg::taskId>("taskId", both)
        .Field<&BuildingMsg::skinId>("skinId", both)
        .Field<&BuildingMsg::skinType>("skinType", both)
        .Field<&BuildingMsg::linkTaskTrans>("linkTaskTrans", both)
        .Field<&BuildingMsg::originScale>("originScale", both)
        .Field<&BuildingMsg::hadAddClick>("hadAddClick", both)
        .Field<&BuildingMsg::matStr>("matStr", both)
        .Field<&BuildingMsg::dic2Uobjs>("dic2Uobjs")
        .Field<&BuildingMsg::loaderBytesVO>("loaderBytesVO")
        .Method<&BuildingMsg::ChangeMaterial>("ChangeMaterial")
        .Method<&BuildingMsg::DoReplaceMat>("DoReplaceMat")
        .Method<&BuildingMsg::ClearMat>("ClearMat")
        .Method<&BuildingMsg::GetMillTime>("GetMillTime")
        .Method<&BuildingMsg::SetBuildingMsg>("SetBuildingMsg")
        .Method<&BuildingMsg::SetMaterial>("SetMaterial");
}
