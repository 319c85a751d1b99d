/*
 * Scans a rectangle of a kitchen map with downward rays, and writes the land block of each cell as
 * JSON and the blocks found as a spreadsheet. SetCheckMapInfoBy must come first, since the scene,
 * prefab and file names derive from the kitchen number. Countdown then runs the scan: BakeCell
 * decides one cell and RecordBlock gathers the blocks and the bounds. Both exports depend on what
 * the scan gathered, so they follow it.
 */
#include "simulation/baking/CheckMapInfo.h"

#include <algorithm>

#include "camera/culling/IOClod.h"
#include "engine/assets/SceneLoader.h"
#include "engine/base/Device.h"
#include "engine/base/Files.h"
#include "engine/base/Text.h"
#include "engine/navigation/NavSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "simulation/baking/Spreadsheet.h"

using namespace Engine;

namespace {

constexpr int noBlock = -2;
constexpr int firstBlock = -1000;  // Block b is this minus b.
constexpr int samplesPerSide = 10;
// Ten samples 0.05 apart span exactly one cell of 0.5, so neighbouring cells join without gap or
// overlap.
constexpr float cellSize = 0.5f, sampleGap = 0.05f, sampleHeight = 15, rayLength = 1000;
constexpr std::string_view blockPrefix = "Mesh_Land_";

const std::string& ProjectFolder() { return Device::Current().applicationDataPath; }

// Cuts the last folder off the project path: "/work/Game/Assets" leads to
// "/work/Game/Datas/excel/".
std::string SpreadsheetFile(std::string_view name) {
    return fmt::format("{}/Datas/excel/{}", ProjectFolder().substr(0, ProjectFolder().rfind('/')), name);
}

/// None when the path finds nothing.
std::vector<Ref<Transform>> ChildrenAt(const Transform& root, std::string_view path) {
    const Transform* parent = root.Find(path);
    return parent ? parent->CopyChildren() : std::vector<Ref<Transform>>();
}

std::vector<const char*> CategoriesOf(std::string_view kitchenID) {
    if (kitchenID == "1") return {"House", "Building", "Tree"};
    if (kitchenID == "2") return {"Tree"};
    if (kitchenID == "3") return {"Building"};
    return {};
}

Routine WaitOneSecond() { co_await Seconds(1); }

}  // namespace

// A flat array addressed by signed cell numbers, two cells to a unit. Valid are i from -nodeWidth
// to nodeWidth - 1 and j from -nodeHeight to nodeHeight - 1; the lowest pair is element 0. There
// is no bounds check, so Countdown tests its rectangle first.
class CheckMapInfo::Grid {
public:
    int& operator()(int i, int j) { return cells[(i + nodeWidth) * 2 * nodeHeight + j + nodeHeight]; }
    int operator()(int i, int j) const { return const_cast<Grid&>(*this)(i, j); }

private:
    std::vector<int> cells = std::vector<int>(4 * nodeWidth * nodeHeight);
};

void CheckMapInfo::OnStart() {
    // LoadScene replaces the scene, and this object has to survive that to go on with the scan.
    GetObject().KeepAcrossScenes();
    pathMap = MapEditTool::isMinPrefabs ? MapEditTool::GetMapJson(sceneName) : MapEditTool::PathMap();
}

// Kitchen "3" gives the scene "Level_03" and the prefab "Kitchen_3". OnStart may look up the path
// map by this scene name, so call it before then.
void CheckMapInfo::SetCheckMapInfoBy(const std::string& kitchenId, bool hp) {
    isHp = hp;
    sceneName = "Level_0" + kitchenId;
    prefabName = "Kitchen_" + kitchenId;
    kitchenID = kitchenId;
}

void CheckMapInfo::CheckCloseCheckMapInfo() {
    if (bStopRunningScene) StartRoutine(WaitOneSecond());
}

// The name is taken by value because the routine suspends while loading, and a reference could
// dangle by then.
Routine CheckMapInfo::LoadScene(std::string scene) {
    co_await SceneLoader::LoadAsync(scene);
    SceneObject& kitchen = Require(SceneObject::Find("/" + prefabName), prefabName);
    if (const Transform* areas = kitchen.GetTransform().Find("Area")) {
        areas->GetObject().SetActive(true);
        for (const Transform* area : areas->Children()) areaList.push_back(area->GetName());
    }
    kitchen.GetOrAddComponent<NavSurface>();

    const std::string folder =
        MapEditTool::isDynamicRes ? MapEditTool::savePath() + "Maps" : ProjectFolder() + "/Res_new/Addressables/Maps";
    const std::string oldMesh = MapEditTool::FileIn(folder, "NavMesh-Kitchen_" + kitchenID + ".asset");
    if (!isHp && Files::Exists(oldMesh)) Files::Remove(oldMesh);
}

void CheckMapInfo::CheckMapBox(const Transform& kitchen) const {
    const auto equipChildren = [](const Transform& root, std::string_view path = "") {
        for (const Ref<Transform>& child : ChildrenAt(root, path)) AddIOClod(*child);
    };
    equipChildren(kitchen, "Deblocking");
    for (const std::string category : CategoriesOf(kitchenID)) equipChildren(kitchen, "Scenes/" + category);
    for (const Ref<Transform>& land : ChildrenAt(kitchen, "Land"))
        if (land->GetName().starts_with("Land")) equipChildren(*land);
    // A piece with children passes the equipment on to them; a piece without any gets it itself.
    for (const Ref<Transform>& area : ChildrenAt(kitchen, "Area"))
        if (area->GetName().starts_with("Area_"))
            for (const Ref<Transform>& piece : area->CopyChildren())
                piece->GetChildCount() > 0 ? equipChildren(*piece) : AddIOClod(*piece);
}

void CheckMapInfo::AddIOClod(const Transform& transform) {
    auto& box = transform.GetObject().GetOrAddComponent<BoxCollider>();
    transform.GetObject().AddComponent<IOClod>();
    box.SetTrigger(true);
    box.SetSize(Vec3::one);
}

Transform* CheckMapInfo::DeepFindChild(const Transform& root, std::string_view name) {
    Transform* found = nullptr;
    // The walk has to end at the first match: `found` is assigned for each object visited, so a
    // later one without such a child would reset it to null.
    root.GetObject().Walk(true,
                          [&](SceneObject& object) { return (found = object.GetTransform().Find(name)) != nullptr; });
    return found;
}

void CheckMapInfo::SetTransAndChildsWithTag(const Transform& root, std::string_view tag) {
    // The comma makes the answer false, which keeps the walk going through the whole hierarchy.
    root.GetObject().Walk(true, [&](SceneObject& object) { return object.SetTag(tag), false; });
}

Routine CheckMapInfo::Countdown() {
    if (std::min(checkMinX, checkMinZ) < -nodeWidth / 2 || std::max(checkMaxX, checkMaxZ) > nodeWidth / 2 ||
        std::max(checkMinX, checkMinZ) > nodeWidth / 2 || std::min(checkMaxX, checkMaxZ) < -nodeWidth / 2)
        throw Error("the rectangle to scan must lie within -100 to 100");
    const std::string file =
        MapEditTool::FileIn(ProjectFolder() + "/Res_new/Configs", "KitchenData" + kitchenID + ".json");

    Grid grid;
    // Bounds are in units and cells are half a unit, hence the doubling: -3 to 5 becomes cells -6
    // to 9, with the upper bound left out.
    for (int i = 2 * checkMinX; i < 2 * checkMaxX; ++i)
        for (int j = 2 * checkMinZ; j < 2 * checkMaxZ; ++j) grid(i, j) = BakeCell(i, j);
    Log::Info("maxZ = {}, minZ = {}, maxX = {}, minX = {}", maxZ, minZ, maxX, minX);
    // Needs the finished scan, because the text is cropped to the bounds that RecordBlock widened
    // along the way.
    Files::Write(file, GridText(grid));

    co_await NextFrame();
    Log::Info("导表完成");
    ExportUnlockAreaConfig();
    Log::Info("导表完成");
}

// Casts up to 100 rays, and one bad sample rejects the cell: a ray that misses "diceGroup" or
// meets "Building" returns noBlock at once, even if earlier samples found a block. Otherwise the
// last block found wins.
int CheckMapInfo::BakeCell(int i, int j) {
    const auto along = [](int cell, int step) {
        return static_cast<float>(cell) * cellSize + sampleGap * static_cast<float>(step);
    };
    int value = noBlock;
    for (int sample = 0; sample < samplesPerSide * samplesPerSide; ++sample) {
        // Sample 37 is step 3 along x and step 7 along z; in cell i = 4 its x is 2 + 0.15 = 2.15.
        const Vec3 at{along(i, sample / samplesPerSide), sampleHeight, along(j, sample % samplesPerSide)};
        GetTransform().SetLocalPosition(at);
        GetTransform().SetLocalRotation({});

        std::string labels;
        const SceneObject* land = nullptr;
        for (const RaycastHit& hit : Physics::RaycastAll({GetTransform().GetPosition(), -Vec3::up}, rayLength)) {
            const SceneObject& object = hit.GetObject();
            // Joins the name and layer of every hit into one text, so the tests below match either
            // of them, on any object under the sample.
            labels += "|" + object.GetName() + Layers::NameOf(object.GetLayer());
            if (!land && Text::Contains(object.GetName(), blockPrefix)) land = &object;
        }
        if (!Text::Contains(labels, "diceGroup")) return noBlock;
        if (land && Text::Contains(labels, "BlockArea")) {
            const int block = Text::Parse<int>(Text::Replace(land->GetName(), blockPrefix, ""));
            RecordBlock(block, at);
            // "Mesh_Land_7" yields block 7 and the value -1007. The subtraction is done in double,
            // so a large block number cannot overflow an int there.
            value = ToInt(firstBlock - static_cast<double>(block));
        }
        if (Text::Contains(labels, "Building")) return noBlock;
    }
    return value;
}

// Lists a block once, however many samples hit it, but lets each sample widen the bounds.
void CheckMapInfo::RecordBlock(int block, Vec3 sample) {
    const auto isBlock = [=](const UnlockAreaInfo& area) { return area.blockID == block; };
    if (std::none_of(unlockAreaInfoList.begin(), unlockAreaInfoList.end(), isBlock))
        unlockAreaInfoList.push_back({1, block, 0, 0});
    minX = std::min(minX, ToInt(sample.x));
    maxX = std::max(maxX, ToInt(sample.x));
    minZ = std::min(minZ, ToInt(sample.z));
    maxZ = std::max(maxZ, ToInt(sample.z));
}

// Writes one row for each step along x, with the cells along z inside it. The first row is cell 2
// * minX, so a reader needs the bounds to place a cell: with minX = -3, cell i = 4 is row 10,
// counted from 0. The last row gets no comma, as JSON demands.
std::string CheckMapInfo::GridText(const Grid& grid) const {
    std::string text =
        fmt::format("{{\n\t\"minX\":{},\n\t\"maxX\":{},\n\t\"minZ\":{},\n\t\"maxZ\":{},\n\t\"instanceNodes\": [\n",
                    minX, maxX, minZ, maxZ);
    for (int i = 2 * minX; i < 2 * maxX; ++i) {
        std::vector<std::string> cells;
        for (int j = 2 * minZ; j < 2 * maxZ; ++j) cells.push_back(std::to_string(grid(i, j)));
        text += fmt::format("\t\t[{}]{}\n", Text::Join(cells, ","), i + 1 < 2 * maxX ? "," : "");
    }
    return text + "\t]\n}\n";
}

void CheckMapInfo::ExportUnlockAreaConfig() const {
    Spreadsheet sheet{"UnlockArea",
                      {{"区域ID", "解锁块ID", "解锁等级", "消耗"},
                       {"Area", "blockID", "unlockLevel", "compose"},
                       {"int", "int", "int", "int"},
                       {"cs", "cs", "cs", "cs"}}};
    // Rows follow the order in which the scan first met the blocks, and their values must match
    // the header columns above.
    for (const UnlockAreaInfo& area : unlockAreaInfoList)
        sheet.rows.push_back({area.areaID, area.blockID, area.unlockLevel, area.compose});
    sheet.Save(SpreadsheetFile("UnlockArea.xls"));
}

void CheckMapInfo::ExportUnlockDecordConfig() const {
    Spreadsheet sheet{"UnlockDecorate",
                      {{"区域ID", "解锁建筑名称", "解锁等级"},
                       {"Area", "unlockItemName", "unlockLevel"},
                       {"int", "string", "int"},
                       {"c", "c", "c"}}};
    for (const UnlockItemInfo& item : unlockItemList)
        sheet.rows.push_back({item.areaID, item.unlockItemName, item.unlockLevel});
    sheet.Save(SpreadsheetFile("UnlockDecorate.xls"));
}
