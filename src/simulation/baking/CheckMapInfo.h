#pragma once

#include "engine/scene/Transform.h"
#include "simulation/baking/MapEditTool.h"

struct UnlockAreaInfo {
    int areaID = 0;
    int blockID = 0;
    int unlockLevel = 0;
    int compose = 0;
};

struct UnlockItemInfo {
    int areaID = 0;
    std::string unlockItemName;
    int unlockLevel = 0;
};

/// Prepares a kitchen's data while it is authored: the grid of its land blocks, the spreadsheets of what can be
/// unlocked, and its colliders for occlusion. The game never calls it.
class CheckMapInfo : public Engine::Component {
public:
    /// Half the grid's extent, in cells of half a unit.
    static constexpr int nodeWidth = 200, nodeHeight = 200;

    void SetCheckMapInfoBy(const std::string& kitchenId, bool hp);
    void SetStopRunningSceneState(bool state) { bStopRunningScene = state; }
    void CheckCloseCheckMapInfo();

    /// Loads the scene, and readies its kitchen for the baking of a navigation mesh.
    Engine::Routine LoadScene(std::string scene);
    Engine::Routine HandleArea() { co_return; }

    /// `AddIOClod` for every piece of the kitchen that can be hidden.
    void CheckMapBox(const Engine::Transform& kitchen) const;
    static void AddIOClod(const Engine::Transform& transform);

    /// Depth first; null when there is none.
    static Engine::Transform* DeepFindChild(const Engine::Transform& root, std::string_view name);
    static void SetTransAndChildsWithTag(const Engine::Transform& root, std::string_view tag);

    /// Scans the rectangle with rays from its own object, and writes the grid file and then the areas' spreadsheet.
    /// The blocks and bounds of earlier bakes are kept.
    Engine::Routine Countdown();
    void ExportUnlockAreaConfig() const;
    void ExportUnlockDecordConfig() const;

    std::string sceneName = "Level_01";
    std::string prefabName = "Kitchen_1";
    std::string kitchenID = "1";
    bool bStopRunningScene = false;
    bool isHp = true;  ///< Unless set, loading the scene deletes its old navigation mesh.
    std::optional<MapEditTool::PathMap> pathMap;
    std::vector<std::string> areaList;

    // The scanned rectangle in whole units, without its upper limits. It must lie within -100 to 100.
    int checkMinX = -100, checkMaxX = 100, checkMinZ = -100, checkMaxZ = 100;

private:
    class Grid;

    void OnStart() override;

    int BakeCell(int i, int j);
    void RecordBlock(int block, Engine::Vec3 sample);
    std::string GridText(const Grid& grid) const;

    std::vector<UnlockAreaInfo> unlockAreaInfoList;
    std::vector<UnlockItemInfo> unlockItemList;
    int maxX = -200, minX = 200, maxZ = -200, minZ = 200;  ///< Around the samples that met a block.
};
