/*
 * Packs small sets of content and opens the resulting bundles, lists and scenes again. A pack
 * splits its output between the files shipped with the package and those held by the server, and
 * the tests look at both sides. Bundles do not open what they depend on by themselves, so the
 * tests open dependencies first wherever they expect a load to succeed.
 */
#include "engine/assets/Bundle.h"
#include "engine/assets/BundleManifest.h"
#include "engine/base/Files.h"
#include "engine/base/Md5.h"
#include "engine/scene/SceneObject.h"
#include "pack/Settings.h"
#include "support/game/GameTest.h"
#include "support/game/PackedContent.h"

using namespace Engine;
using namespace testing;
using Support::Png;

namespace {

struct PackTest : Support::GameTest {
    std::string Shipped(const std::string& name) const { return Path("package/StreamingAssets/" + name); }
    // The parts are joined as they are, so VersionFolder() has to bring its own closing slash.
    std::string Served(const std::string& name) const {
        return Path("server/" + Pack::Settings().VersionFolder() + name);
    }
};

TEST_F(PackTest, ReferencesBecomeFlatDependenciesAndLooseFilesAreCarried) {
    // House refers to Door, Door to Leaf and Leaf to a file outside Bundles. That last file gets
    // no bundle of its own and is carried inside the one that needs it.
    PackContent(*this,
                {{"pack.json", R"({"serverOnly": ["Bundles/Props/"]})"},
                 {"Shared/nail.template.json", "{}"},
                 {"Bundles/Props/Leaf.template.json", R"({"template": "Shared/nail.template.json"})"},
                 {"Bundles/Props/Door.template.json", R"({"template": "Bundles/Props/Leaf.template.json"})"},
                 {"Bundles/House.bundle/a.txt", "text"},
                 {"Bundles/House.bundle/z.template.json", R"({"template": "Bundles/Props/Door.template.json"})"}});

    const auto* manifest = Bundle::OpenFile(Shipped("res/res"))->Load<BundleManifest>(BundleManifest::assetName);
    EXPECT_THAT(manifest->GetAllBundles(), ElementsAre("house.kelbund", "props/door.kelbund", "props/leaf.kelbund"));
    // Includes what the house needs only through the door, with the leaf ahead of the door that
    // depends on it.
    EXPECT_THAT(manifest->GetAllDependencies("house.kelbund"), ElementsAre("props/leaf.kelbund", "props/door.kelbund"));
    EXPECT_FALSE(Files::Exists(Shipped("res/props/door.kelbund")));

    Bundle& house = *Bundle::OpenFile(Shipped("res/house.kelbund"));
    // Fails because the door's bundle is not open yet. The failure must not stick, since the same
    // bundle loads the same asset below.
    EXPECT_FALSE(house.Load<SceneObject>("z"));
    EXPECT_THAT(TakeErrors(), Each(HasSubstr("refers to no")));

    // The nail is carried in this bundle but does not count as one of its assets.
    EXPECT_EQ(Bundle::OpenFile(Served("res/props/leaf.kelbund"))->LoadAll().size(), 1);
    Bundle::OpenFile(Served("res/props/door.kelbund"));
    const AssetList assets = house.LoadAll();
    ASSERT_EQ(assets.size(), 2);
    // The template comes first, although a.txt sorts before it by name. It is also found by a path
    // with a leading Assets folder, other capitals and the ending .prefab.
    EXPECT_EQ(assets[0], house.Load<SceneObject>("Assets/Bundles/House.bundle/Z.prefab"));
    house.Unload();
    // Unloading destroys the assets, and handles still held to them turn false.
    EXPECT_THAT(assets, Each(IsFalse()));
}

TEST_F(PackTest, DynamicResourcesAreSelfContainedAndListedWithTheirDigest) {
    PackContent(*this, {{"pack.json", R"({"serverOnly": ["DynamicRes/Late"]})"},
                        {"Bundles/wood.png", Png(8, 4)},
                        {"DynamicRes/Late.txt", "late"},
                        {"DynamicRes/UI/Icons.atlas.json",
                         R"({"texture": "Bundles/wood.png", "sprites": [{"name": "half", "rect": [0, 0, 4, 4]}]})"}});

    // Folder and file name are joined by an at sign and put in lower case, so every dynamic
    // resource lies in one flat folder.
    const std::string bytes = Files::Read(Shipped("DynamicRes/ui@icons.kelbund"));
    const std::string line = fmt::format("ui@icons.kelbund|{}|{}\n", Md5::Hex(bytes), bytes.size());
    EXPECT_EQ(Files::Read(Shipped("DynamicRes/dynamicfiles.txt")), line);
    // The server lists the late file as well, ahead of the shared line. The package leaves it out,
    // because it is marked as kept on the server only.
    EXPECT_THAT(Files::Read(Path("server/" + Pack::Settings().DynamicFolder() + "dynamicfiles.txt")),
                AllOf(StartsWith("late.kelbund|"), EndsWith(line)));

    SetGlobal("bytes", bytes);
    // The bundle is opened alone from its bytes, so the texture 8 wide must have been packed into
    // it. The atlas hands out a clone of its sprite, while loading from the bundle gives the
    // sprite itself. Unloading destroys the clone too.
    Lua(R"(local bundle = Engine.Bundle.OpenBytes(bytes)
           local atlas = bundle:Load("icons", Engine.Atlas)
           local sprite = atlas:GetSprite("half")
           equal(sprite.name, 'half(Clone)'); equal(sprite.texture.width, 8); equal(atlas:GetSprite("none"), nil)
           equal(bundle:Load("HALF").rect.width, 4)
           bundle:Unload()
           assert(not Engine.Object.IsAlive(sprite)))");
}

TEST_F(PackTest, EveryFaultIsNamedAndNothingIsWritten) {
    EXPECT_THAT(
        [&] {
            // Each entry has one fault except c.png, which is sound: the fault there is that a
            // file in Resources refers to something in a bundle. All of them must be in a single
            // message, so packing cannot stop at the first.
            PackContent(
                *this,
                {{"Bundles/a.template.json", R"({"children": [{"nmae": "x"}]})"},
                 {"DynamicRes/b.png", "no image"},
                 {"Bundles/c.png", Png()},
                 {"Resources/d.sprite.json", R"({"texture": "Bundles/c.png"})"},
                 {"Bundles/e.template.json", R"({"components": [{"type": "Porbe"}]})"},
                 {"Bundles/f.template.json",
                  R"({"children": [{"components": [{"type": "MeshRenderer", "mesh": "Bundles/gone.mesh.json"}]}]})"}});
        },
        ThrowsMessage<Error>(AllOf(
            ContainsRegex("Bundles/a.template.json.*children.*nmae"), HasSubstr("DynamicRes/b.png"),
            HasSubstr("d.sprite.json: it refers to Bundles/c.png"),
            HasSubstr("e.template.json: $.components[0].type: unknown type \"Porbe\""),
            HasSubstr("f.template.json: $.children[0].components[0].mesh: \"Bundles/gone.mesh.json\" refers to no"))));
    EXPECT_FALSE(Files::Exists(Path("package/package.json")));
}

TEST_F(PackTest, DamagedBundlesOpenAsNull) {
    PackContent(*this, {{"Bundles/a.png", Png(64, 64)}});
    const std::string good = Files::Read(Shipped("res/a.kelbund"));
    std::string flipped = good;
    // The path is 13 characters long, so this flips one bit 17 bytes past its end. The length
    // stays the same, and only a check of the contents can notice it.
    flipped[good.find("Bundles/a.png") + 30] ^= 1;

    // The last entry is an empty string. Requests for damaged bytes must finish as well, with
    // null, or a caller would wait for ever.
    for (const std::string& bytes : {good, flipped, good.substr(0, good.size() / 2), std::string("<html>"), {}}) {
        const auto request = Bundle::OpenBytesAsync(bytes);
        EXPECT_FALSE(request->IsDone());
        ASSERT_TRUE(StepUntil([&] { return request->IsDone(); }));
        EXPECT_EQ(request->GetAsset<Bundle>() != nullptr, bytes == good);
    }
}

TEST_F(PackTest, ScenesComeAndGoWithWhatWasMadeWhileTheyWereActive) {
    PackContent(*this,
                {{"package.json", R"({"title": "", "scenes": ["Resources/a.scene.json", "Resources/b.scene.json"]})"},
                 {"Resources/a.scene.json", R"({"children": [{"name": "A"}]})"},
                 {"Resources/b.scene.json", R"({"children": [{"name": "B"}]})"},
                 {"Bundles/Cave.scene.json", R"({"children": [{"name": "C"}]})"}});
    // A scene from a bundle can be loaded by name only while its bundle is open.
    Bundle::OpenFile(Shipped("res/cave.kelbund"));
    // Numbers are places in the package's list of scenes, so 7 is out of range and is reported.
    // Loads finish in order: once the cave is there, A and B are too. An object made by the script
    // belongs to the active scene and goes with it unless it is kept. Unloading the active scene
    // makes another one active.
    Play(R"(local Scenes, Find = Engine.Scenes, Engine.SceneObject.Find
            Scenes.LoadAsync(0); Scenes.LoadAsync(1); Scenes.LoadAsync(7)
            assert(not Find("A"))
            Engine.WaitFor(Scenes.LoadAsync("cave"))
            assert(Find("A") and Find("B") and Find("C") and Scenes.SetActive("b"))
            Engine.SceneObject.New("Made"); Engine.SceneObject.New("Kept"):KeepAcrossScenes()
            Engine.WaitFor(Scenes.UnloadAsync(1))
            assert(Find("A") and Find("Kept") and not Find("B") and not Find("Made"))
            equal(Scenes.active, "a")
            Engine.WaitFor(Scenes.LoadAsync("b", Engine.SceneMode.Single))
            assert(Find("B") and Find("Kept") and not Find("A") and not Find("C")))");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("#7")));
}

}  // namespace
