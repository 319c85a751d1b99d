#pragma once

#include <optional>

#include "engine/base/OrderedMap.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "script/Value.h"

class LoaderBytesVO;

namespace Engine {
class Renderer;
}

/// What the scripts keep with a building, and the swap of its material for one that is loaded on demand.
class BuildingMsg : public Engine::Component {
public:
    /// Loads the material, and then calls `luaFunction(luaTable)`, whether or not the load succeeded.
    void ChangeMaterial(const std::string& materialName, Script::Table luaTable, Script::Function luaFunction,
                        bool bDoReplace);

    /// Gives the decorated parts one copy of the loaded material, and forgets all that was loaded.
    /// When no such material has been loaded, nothing changes.
    void DoReplaceMat(const std::optional<std::string>& rsUrl, const std::string& materialName);

    /// Takes the decorated parts' materials away, if `matStr` names a dynamic resource that has a load job.
    void ClearMat();

    /// The local time, in milliseconds since the start of the year 1.
    double GetMillTime() const;

    void SetBuildingMsg() {}
    void SetMaterial(const std::optional<std::string>& /*materialName*/) {}

    Engine::OrderedMap<std::string, std::vector<Engine::Ref<Engine::Object>>> dic2Uobjs;  ///< By material name.
    std::optional<std::string> matStr;

    // For the scripts' own use.
    int buildingId = 0, taskId = 0, skinId = 0, skinType = 0;
    Engine::Ref<Engine::Transform> linkTaskTrans;
    Engine::Vec3 originScale;
    bool hadAddClick = false;
    std::shared_ptr<LoaderBytesVO> loaderBytesVO;

private:
    std::vector<Engine::Renderer*> DecoratedParts() const;
};
