#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/scene/Transform.h"
#include "engine/types/Describer.h"
#include "simulation/buildings/BaseBlock.h"
#include "simulation/buildings/BaseBuilding.h"
#include "simulation/buildings/BuildingSelecting.h"

using namespace Engine;

void DescribeBuildingTypes(Types& types) {
    types.Component<BaseBuilding>("BaseBuilding")
        .Unlisted()
        .Field<&BaseBuilding::buildingID>("buildingID", Authored)
        .Field<&BaseBuilding::buildingCfgID>("buildingCfgID", Authored)
        .Field<&BaseBuilding::type>("buildingType", Authored)  // In content, "type" names the component.
        .Field<&BaseBuilding::defaultMaterial>("defaultMaterial", Authored);

    types.Component<BaseBlock>("BaseBlock").Unlisted().Field<&BaseBlock::blockID>("blockID", Authored);

    types.Component<BuildingSelecting>("BuildingSelecting")
        .Unlisted()
        .Field<&BuildingSelecting::img1>("img1", Authored)
        .Field<&BuildingSelecting::img2>("img2", Authored)
        .Field<&BuildingSelecting::img3>("img3", Authored)
        .Field<&BuildingSelecting::img4>("img4", Authored)
        .Field<&BuildingSelecting::uiCamera>("uiCamera", Authored);
}
