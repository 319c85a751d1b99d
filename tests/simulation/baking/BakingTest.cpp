/*
 * Builds small maps from slabs, runs the baking tool on them and reads back the files it has
 * written. The tool works in routines, so a test sets its limits first, steps frames until the
 * routine is done and only then looks at the results. Further tests load a packed kitchen to check
 * what the tool adds to it, and save, copy and reload path maps through MapEditTool.
 */
#include "camera/culling/IOClod.h"
#include "engine/base/Files.h"
#include "engine/base/Zip.h"
#include "engine/navigation/NavSurface.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "simulation/baking/CheckMapInfo.h"
#include "support/game/GameTest.h"
#include "support/game/PackedContent.h"

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class BakingTest : public Support::GameTest {
protected:
    /// A slab over x and z, a hair short of its upper limits so that no sample lies on an edge.
    void Slab(const char* name, const char* layer, Rect area) {
        // The second coordinate of the area is z in the world. An area from -1 to 2 becomes a slab
        // from -1.01 to 1.99, so a sample at -1 hits it and one at 2 does not.
        const Vec2 middle = area.Center() - Vec2{0.01f, 0.01f};
        Spawn(fmt::format(
            R"({{"name": "{}", "layer": "{}", "position": [{}, 0, {}], "scale": [{}, 1, {}], "components": [{{"type": "BoxCollider"}}]}})",
            name, layer, middle.x, middle.y, area.width, area.height));
    }

    void Run(Routine routine) {
        // The handle is kept because the argument has been moved away, and it is what tells when
        // the routine has ended.
        const Routine started = tool.StartRoutine(std::move(routine));
        EXPECT_TRUE(StepUntil([&] { return started.IsDone(); }));
    }

    // Created anew with the fixture for each test, so limits changed in one test do not reach the
    // next.
    CheckMapInfo& tool = SceneObject::Create("tool").AddComponent<CheckMapInfo>();
};

}  // namespace

TEST_F(BakingTest, ASmallMapGivesItsGridAndItsWorkbook) {
    // The layers need their names before the slabs are spawned, since a slab gives its layer by
    // name.
    Layers::SetName(8, "diceGroup");
    Layers::SetName(9, "BlockArea");
    Slab("ground", "diceGroup", {-1, 0, 3, 0.9f});
    Slab("Mesh_Land_7", "BlockArea", {-1, 0, 1, 2});
    Slab("Mesh_Land_12", "BlockArea", {0, 0, 2, 2});
    Slab("Building", "Default", {0.7f, 0.2f, 0.1f, 0.1f});
    Slab("terrace", "diceGroup", {-1, 0.5f, 1, 1});
    // The search area is wider than the slabs on every side; the file must still give only the
    // range from -1 to 1 and from 0 to 1.
    tool.checkMinX = tool.checkMinZ = -3;
    tool.checkMaxX = tool.checkMaxZ = 3;
    Run(tool.Countdown());

    // The numbers that end the names of the BlockArea slabs come back in the grid: 7 as -1007 and
    // 12 as -1012.
    EXPECT_EQ(Files::Read(Path("package/Res_new/Configs/KitchenData1.json")),
              "{\n\t\"minX\":-1,\n\t\"maxX\":1,\n\t\"minZ\":0,\n\t\"maxZ\":1,\n\t\"instanceNodes\": [\n"
              "\t\t[-1007,-1007],\n\t\t[-1007,-1007],\n\t\t[-1012,-2],\n\t\t[-2,-2]\n\t]\n}\n");

    // Despite its extension the workbook is a zip archive of XML parts, so single parts can be
    // read and searched.
    const Zip::Reader workbook = Zip::Reader::FromFile(Path("Datas/excel/UnlockArea.xls"));
    const auto part = [&](const char* name) { return workbook.Read(Require(workbook.Find(name), name)); };
    EXPECT_THAT(part("xl/workbook.xml"), HasSubstr(R"(name="UnlockArea")"));
    EXPECT_THAT(part("xl/sharedStrings.xml"), HasSubstr("<si><t>区域ID</t></si><si><t>解锁块ID</t></si>"));
    // The range ends at row 6 and the blocks 7 and 12 stand in rows 5 and 6, so four rows come
    // before the data.
    EXPECT_THAT(
        part("xl/worksheets/sheet1.xml"),
        testing::AllOf(HasSubstr(R"(ref="A1:D6")"), HasSubstr(R"(<c r="A5"><v>1</v></c><c r="B5"><v>7</v></c>)"),
                       HasSubstr(R"(<c r="B6"><v>12</v></c>)")));
    tool.ExportUnlockDecordConfig();
    EXPECT_TRUE(Files::Exists(Path("Datas/excel/UnlockDecorate.xls")));
}

TEST_F(BakingTest, ARectangleOrANameOutOfBoundsIsRefusedBeforeAnythingIsWritten) {
    tool.checkMaxZ = 101;
    Run(tool.Countdown());
    // Back to the limit itself, which is allowed, so that the second run can only be refused for
    // its name.
    tool.checkMaxZ = 100;
    tool.SetCheckMapInfoBy("1/../../../x", true);
    Run(tool.Countdown());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("within -100 to 100"), HasSubstr("is outside")));
    EXPECT_RAISES(MapEditTool::SaveMapJson("../up", {}), "is outside");
    // The package folder must still be empty: both routines and the direct call have to check
    // their input before they create a file.
    EXPECT_THAT(Files::ListRecursively(Path("package")), ElementsAre());
}

TEST_F(BakingTest, ALoadedKitchenIsReadiedForNavigationAndOcclusion) {
    Support::PackContent(*this, {{"package.json", R"({"title": "t", "scenes": ["Resources/Level_02.scene.json"]})"},
                                 {"Resources/Level_02.scene.json", R"({"children": [
        {"tag": "MainCamera", "components": [{"type": "Camera"}, {"type": "IOCcam"}]},
        {"name": "Kitchen_2", "children": [
            {"name": "Scenes", "children": [{"name": "Tree", "children": [{"name": "oak"}]}, {"name": "House", "children": [{}]}]},
            {"name": "Area", "active": false, "children": [{"name": "Area_01", "children": [
                {"name": "well"}, {"name": "stall", "children": [{"name": "roof"}]}]}]}]}]})"}});
    // A mesh left from an earlier bake, which loading the kitchen has to delete.
    const std::string oldMesh = WriteFile("package/DynamicRes/Maps/NavMesh-Kitchen_2.asset", "");
    // The 2 stands for both names in the packed content, Level_02 for the scene and Kitchen_2 for
    // its root.
    tool.SetCheckMapInfoBy("2", false);
    Run(tool.LoadScene(tool.sceneName));

    const SceneObject& kitchen = *SceneObject::Find("Kitchen_2");
    EXPECT_TRUE(kitchen.GetComponent<NavSurface>() && !Files::Exists(oldMesh));
    EXPECT_THAT(tool.areaList, ElementsAre("Area_01"));

    tool.CheckMapBox(kitchen.GetTransform());
    std::vector<std::string> equipped;
    for (const IOClod* occludee : kitchen.GetComponentsInChildren<IOClod>()) equipped.push_back(occludee->GetName());
    // In the areas a childless object such as `well` is equipped itself, but for `stall` it is its
    // child `roof`. Under Scenes the child of Tree counts and that of House does not. Area is
    // inactive in the scene file, yet its parts must be included.
    EXPECT_THAT(equipped, ElementsAre("oak", "well", "roof"));
    EXPECT_EQ(MapEditTool::GetTransPath(*CheckMapInfo::DeepFindChild(kitchen.GetTransform(), "roof")),
              "Kitchen_2/Area/Area_01/stall/roof");
}

TEST_F(BakingTest, PathMapsAndCopiesLoseNothing) {
    // The value holds a backslash followed by u0041, not the letter A. The backslash must be
    // doubled in the file, or reading it back would turn the sequence into a letter.
    MapEditTool::SaveMapJson("town", {{"门", "a\\u0041\n"}});
    const std::string file = Path("package/DynamicRes/Map/MapData/town.json");
    EXPECT_EQ(Files::Read(file), "{\"门\":\"a\\\\u0041\\n\"}\n");

    // Copying a file onto itself must not empty it, and the failed copy after it must not touch
    // the target; the read below proves both.
    MapEditTool::CopyDirIntoDestDirectory(file, file, true);
    EXPECT_ANY_THROW(MapEditTool::CopyDirIntoDestDirectory(Path("absent"), file, true));
    EXPECT_EQ(MapEditTool::GetMapJson("town")->Get("门"), "a\\u0041\n");
    EXPECT_FALSE(MapEditTool::GetMapJson("village"));
}
