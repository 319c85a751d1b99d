#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Material;
}

/// Marks a building of the town map.
class BaseBuilding : public Engine::Component {
public:
    int buildingID = 0;
    int buildingCfgID = 0;  ///< What the scripts are told when it is tapped.
    int type = 0;
    Engine::Ref<Engine::Material> defaultMaterial;
};
