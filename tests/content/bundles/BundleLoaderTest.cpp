/*
 * Drives the resource manager from Lua against bundles in temporary folders, covering reference
 * counts, delayed unloading, shared and circular dependencies, and files that do not open. A test
 * first writes its bundles and manifest, then calls Start(), which reads the manifest and defines
 * the script helpers. Where a test concerns the lists of installed and shipped files, ReadLists()
 * comes after that. Failed loads never call back, so they are recognised by their errors in the
 * log.
 */
#include "content/bundles/AssetBundleManager.h"
#include "content/bundles/ResourceManager.h"
#include "content/update/UpdateManager.h"
#include "core/config/AppConst.h"
#include "core/util/Util.h"
#include "engine/assets/BundleFile.h"
#include "engine/base/Device.h"
#include "engine/base/Files.h"
#include "engine/base/Md5.h"
#include "engine/base/Text.h"
#include "engine/scene/SceneObject.h"
#include "support/FileHandles.h"
#include "support/game/GameTest.h"
#include "support/game/PackedContent.h"

using namespace Engine;
using namespace testing;
using Support::Png;
using Velmor::Utility::Util;

namespace {

struct BundleLoaderTest : Support::GameTest {
    BundleLoaderTest() {
        AppConst::bDoCutFirstPackage = false;
        Device::Current().systemMemory = 2999;
    }

    // Defines the globals res, count and load, which the later scripts use. The manifest is read
    // here, so it has to be written before. load() waits until it is answered, so a load that is
    // expected to fail must call LoadAssetAsync itself, or the script would hang.
    void Start() {
        BaseBehaviour::resMgr()->Initialize();
        Play(R"(res = BaseBehaviour.GetManager("ResourceManager")
                function count(name) return res:GetAssetBundleManager().LoadedAssetBundles[name].m_ReferencedCount end
                function load(name, names, type)
                    local got
                    res:LoadAssetAsync(name, names, type, function(assets) got = assets end)
                    Engine.WaitUntil(function() return got end)
                    return got
                end
                local ready
                res:InitResManifestLuaFunc("res", {}, function() ready = true end)
                Engine.WaitUntil(function() return ready end))");
    }

    // Door and Gate share the dependency Wood. House holds two assets of different types, for
    // loads that ask by type.
    void PackHouse() {
        PackContent(*this, {{"Bundles/Art/Wood.png", Png()},
                            {"Bundles/Props/Door.sprite.json", R"({"texture": "Bundles/Art/Wood.png"})"},
                            {"Bundles/Props/Gate.sprite.json", R"({"texture": "Bundles/Art/Wood.png"})"},
                            {"Bundles/House.bundle/a.txt", "A"},
                            {"Bundles/House.bundle/b.template.json", "{}"}});
    }

    /// Bundles that the packer would not make.
    void WriteBundle(const std::string& name, const std::string& path = "a.txt", const std::string& bytes = "") {
        WriteData("res/" + name, BundleFile{name, {path}, {{path, bytes}}}.Pack());
    }

    void WriteManifest(const std::string& bundles) {
        // The manifest is an ordinary bundle called res. Its argument is a JSON object that maps
        // each bundle to the list of those it depends on.
        WriteBundle("res", "BundleManifest.manifest.json", R"({"bundles": )" + bundles + "}");
    }

    /// Lists the data folder's copies of the bundles as installed, and the package's as shipped, and reads the lists.
    void ReadLists(const std::vector<std::string>& installed, const std::vector<std::string>& shipped = {}) {
        // The digests are taken from the files as they are now, so the files must exist already. A
        // file that was damaged before this call is listed with the digest of its damaged bytes,
        // and comparing digests cannot reveal it.
        std::string files, package;
        for (const std::string& name : installed) files += Line(Util::DataPath() + "res/" + name, name);
        for (const std::string& name : shipped) package += Line(Util::AppContentPath() + "res/" + name, name);
        WriteData("files.txt", files);
        WriteData("interFile.txt", package);
        SetGlobal("lists", BaseBehaviour::updateMgr()->GetDownloadRes());
        Play("Engine.WaitFor(lists)");
    }

    // The digest is that of the file's current bytes, while the third field is always written as
    // 0.
    static std::string Line(const std::string& file, const std::string& name) {
        return fmt::format("res/{}|{}|0\n", name, Md5::HexOfFile(file));
    }

    static std::string Listed() { return Files::Read(Util::DataPath() + "files.txt"); }

    /// The warnings that say what becomes of a bundle that does not open.
    std::vector<std::string> Forgotten() const {
        // Reading the log here does not use it up: repeated calls return the earlier warnings
        // again, so tests that go through several cases look for the name of their own bundle.
        std::vector<std::string> said;
        for (const std::string& line : Lines(LogKind::Warning))
            if (Text::Contains(line, " in the data folder does not open")) said.push_back(line);
        return said;
    }
};

TEST_F(BundleLoaderTest, JoinedRequestsGetTheirOwnAssetsInOrderAndCountOnce) {
    // All three spellings mean the same bundle, and the requests join one load. Results keep the
    // places of the names asked for: "missing" gives nil, and so does "b", which is no TextAsset.
    // The callback for the bundle gets the name as it was asked for. The joined requests add 1 to
    // the count together, and a request made after they are answered adds another.
    PackHouse();
    Start();
    Play(R"(local order = {}
            res:LoadAssetAsync("HOUSE.Kelbund", {"a", "missing", "b"}, Engine.TextAsset, function(assets)
                equal(#assets, 3); equal(assets[1].text, "A"); equal(assets[2], nil); equal(assets[3], nil)
                table.insert(order, "names")
            end)
            res:LoadAssetAsyncAb("House", function(name, bundle) table.insert(order, name .. " " .. bundle.name) end)
            equal(load("house", nil, Engine.SceneObject)[1].name, "b")
            equal(table.concat(order, ","), "names,House house.kelbund")
            equal(count("house.kelbund"), 1)
            load("house")
            equal(count("house.kelbund"), 2))");
    EXPECT_THAT(Lines(), Contains("======assetBundle=============house.kelbund").Times(1));
}

TEST_F(BundleLoaderTest, UnloadWaitsOutItsDelayAndSparesWhatIsUsedAgain) {
    PackHouse();
    Start();
    // Bundles go thirty seconds after they are unloaded. Two unloads bring the count from 1 to -1;
    // the load at 29 seconds raises it to 0 and gives back the same object, and two seconds later
    // the bundle is still there, because it was used again. In the second half, the third argument
    // takes the dependency along: wood goes with the door although Gate was loaded meanwhile.
    // Loading the door once more brings its texture back.
    Play(R"(local alive = Engine.Object.IsAlive
            local door = load("Door")[1]
            local wood = door.texture
            res:UnloadAssetBundle("Door"); res:UnloadAssetBundle("Door")
            equal(count("props/door.kelbund"), -1)
            Engine.WaitSeconds(29)
            equal(load("Door")[1], door)
            Engine.WaitSeconds(2)
            equal(count("props/door.kelbund"), 0)

            load("Gate")
            res:UnloadAssetBundle("Door", false, true)
            Engine.WaitSeconds(29.5)
            assert(alive(door) and alive(wood))
            Engine.WaitSeconds(1)
            assert(not alive(door) and not alive(wood))
            raises("destroyed", function() return door.name end)
            assert(alive(load("Door")[1].texture)))");
}

TEST_F(BundleLoaderTest, SweepSparesADependencyThatAnOpenHasCountedOnSince) {
    WriteManifest(R"({"x/a.kelbund": ["x/slow.kelbund", "x/b.kelbund"]})");
    for (const char* name : {"x/a.kelbund", "x/slow.kelbund", "x/b.kelbund"}) WriteBundle(name);
    Start();
    // The load of a, which needs b, is under way when b is unloaded. After 31 seconds the delay
    // has passed, but a now counts on b, so removing it would leave a with a dead dependency.
    Play(R"(local b = load("x/b")[1]
            res:LoadAssetAsync("x/a", nil, nil, nil)
            res:UnloadAssetBundle("x/b")
            Engine.WaitSeconds(31)
            assert(Engine.Object.IsAlive(b)))");
}

TEST_F(BundleLoaderTest, CyclesLoadAndFaultsBlockNoLaterLoad) {
    // The first four bundles form two circles. user and other each reach the damaged bundle both
    // directly and through half. evil asks for a path outside the folder.
    WriteManifest(R"({"a.kelbund": ["b.kelbund"], "b.kelbund": ["a.kelbund"],
                      "c.kelbund": ["d.kelbund"], "d.kelbund": ["c.kelbund"],
                      "half.kelbund": ["bad.kelbund"], "user.kelbund": ["half.kelbund", "bad.kelbund"],
                      "other.kelbund": ["half.kelbund", "bad.kelbund"], "evil.kelbund": ["../x.kelbund"]})");
    for (const char* name : {"a", "b", "c", "d", "half", "user", "other"}) WriteBundle(name + std::string(".kelbund"));
    WriteData("res/bad.kelbund", "<html>");
    Start();
    // The callbacks of the five faulty loads raise an error, so none of them may be called. In the
    // circle, a is counted twice, once for its own load and once for b, which depends on it. c and
    // d are asked for together and must not wait for each other for ever.
    Play(R"(for _, name in ipairs{"user", "other", "unlisted", "evil", "../files"} do
                res:LoadAssetAsync(name, nil, nil, function() error("answered " .. name) end)
            end
            load("a")
            equal(count("a.kelbund"), 2); equal(count("b.kelbund"), 1)
            local c
            res:LoadAssetAsync("c", nil, nil, function(assets) c = assets end)
            load("d")
            Engine.WaitSeconds(2)
            assert(c))");
    EXPECT_THAT(TakeErrors(),
                UnorderedElementsAre(HasSubstr("../x.kelbund"), HasSubstr("../files.kelbund"),
                                     "OnLoadAsset22--->>>user.kelbund", "OnLoadAsset22--->>>other.kelbund"));
    // An unlisted name gives only a plain line in the log, not an error.
    EXPECT_THAT(Lines(), Contains("GetRealAssetPath Error:>>unlisted.kelbund"));

    // With a sound copy in place, the same load succeeds, so an earlier failure must not be
    // remembered or leave anything waiting.
    WriteBundle("bad.kelbund");
    Play(R"(equal(#load("user"), 1))");
}

TEST_F(BundleLoaderTest, EveryLoadOfABundleThatDoesNotOpenIsAnsweredWhenTheFileListCannotBeWritten) {
    WriteManifest(R"({"x/lone.kelbund": [], "x/user.kelbund": ["x/shared.kelbund"],
                      "x/other.kelbund": ["x/shared.kelbund"], "x/host.kelbund": ["x/led.kelbund"]})");
    const std::vector<std::string> sound = {"x/user.kelbund", "x/other.kelbund", "x/host.kelbund"},
                                   damaged = {"x/lone.kelbund", "x/shared.kelbund", "x/led.kelbund"};
    for (const std::string& name : sound) WriteBundle(name);
    // Written before the lists are read, so the file list records these bytes as properly
    // installed.
    for (const std::string& name : damaged) WriteData("res/" + name, "damaged since it was installed");
    Start();
    std::vector<std::string> all = sound;
    all.insert(all.end(), damaged.begin(), damaged.end());
    ReadLists(all);
    Files::Remove(Util::DataPath() + "files.txt");
    // A folder under the name of the list makes every attempt to write that file fail.
    Files::CreateFolder(Util::DataPath() + "files.txt");

    // One loads a bundle of its own; two share one open of their dependency; one waits for another's load.
    Play(R"(for _, name in ipairs{"x/lone", "x/user", "x/other", "x/led", "x/host"} do
                res:LoadAssetAsync(name, nil, nil, function() error("answered " .. name) end)
            end
            Engine.WaitSeconds(2))");
    // Five loads fail, but only three bundles are damaged, so there are five errors and three
    // warnings. The shared dependency is reported once for both of its users.
    EXPECT_THAT(TakeErrors(),
                UnorderedElementsAre("OnLoadAsset22--->>>x/lone.kelbund", "OnLoadAsset22--->>>x/user.kelbund",
                                     "OnLoadAsset22--->>>x/other.kelbund", "OnLoadAsset22--->>>x/led.kelbund",
                                     "OnLoadAsset22--->>>x/host.kelbund"));
    EXPECT_THAT(Forgotten(), UnorderedElementsAre(StartsWith("x/lone.kelbund"), StartsWith("x/shared.kelbund"),
                                                  StartsWith("x/led.kelbund")));
    EXPECT_THAT(Forgotten(), Each(HasSubstr("the next start opens it again")));

    // The folder has to go and sound copies have to be in place. Each name then loads, which shows
    // that no failed request still blocks its bundle.
    Files::Remove(Util::DataPath() + "files.txt");
    for (const std::string& name : damaged) WriteBundle(name);
    Play(R"(for _, name in ipairs{"x/lone", "x/user", "x/other", "x/led", "x/host"} do equal(#load(name), 1) end)");
}

TEST_F(BundleLoaderTest, ABundleThatCannotBeReadForWantOfFileHandlesStaysInstalled) {
    if (!Support::fileHandlesMayRunOut) GTEST_SKIP() << "the sanitizers need file handles";
    WriteManifest(R"({"x/a.kelbund": []})");
    WriteBundle("x/a.kelbund");
    Start();
    ReadLists({"x/a.kelbund"});
    // Read before the handles are taken, as reading the list needs one itself.
    const std::string listed = Listed();
    {
        // Holds the free file handles until the end of this block. The list and the bundle can be
        // read again only after it.
        const Support::NoFreeFileHandle taken;
        Play(R"(res:LoadAssetAsync("x/a", nil, nil, error))");
        ASSERT_TRUE(StepUntil([&] { return !TakeErrors().empty(); }));
    }
    // A file that cannot be read at the moment is not a damaged one. Striking it from the list
    // would give up a sound bundle, and the load below shows that it is still usable.
    EXPECT_EQ(Listed(), listed);
    EXPECT_THAT(Forgotten(), IsEmpty());
    Play(R"(equal(#load("x/a"), 1))");
}

TEST_F(BundleLoaderTest, ABundleThatDoesNotOpenIsTakenBackFromThePackageUnlessALoadFetchesIt) {
    WriteManifest(R"({"x/a.kelbund": [], "x/fairy/b.kelbund": [], "x/c.kelbund": [], "x/d.kelbund": []})");
    const std::string damaged = "damaged since it was installed",
                      sound = BundleFile{"a", {"a.txt"}, {{"a.txt", ""}}}.Pack();
    const std::string takenBack = " in the data folder does not open, and is taken back from the package",
                      lost = " in the data folder does not open, and neither the server nor the package replaces it";
    // An empty shipped text means that the package has no copy at all. The last case has one, but
    // it is as damaged as the installed file, so it cannot help either.
    const struct {
        std::string name;
        bool cut;
        std::string shipped, said;
    } cases[] = {
        {"x/a.kelbund", false, sound, takenBack},
        {"x/fairy/b.kelbund", true, sound, takenBack},
        {"x/c.kelbund", false, "", lost},
        {"x/d.kelbund", false, damaged, lost},
    };
    std::vector<std::string> installed, shipped;
    for (const auto& test : cases) {
        WriteData("res/" + test.name, damaged);
        installed.push_back(test.name);
        if (test.shipped.empty()) continue;
        Files::Write(Util::AppContentPath() + "res/" + test.name, test.shipped);
        shipped.push_back(test.name);
    }
    Start();
    // Needs the files of both folders in place, because it works out their digests.
    ReadLists(installed, shipped);

    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        // Both ways out of the package are tried: the second case sets the flag and must still be
        // taken back.
        AppConst::bDoCutFirstPackage = test.cut;
        SetGlobal("name", test.name);
        if (test.said == lost) {
            Play(R"(res:LoadAssetAsync(name, nil, nil, error)
                    Engine.WaitSeconds(1))");
            EXPECT_THAT(TakeErrors(), ElementsAre("OnLoadAsset22--->>>" + test.name));
            EXPECT_THAT(Forgotten(), Contains(test.name + test.said).Times(1));
            // The entry leaves the list, while the damaged file itself stays where it is.
            EXPECT_THAT(Listed(), Not(HasSubstr(test.name)));
            EXPECT_EQ(Files::Read(Util::DataPath() + "res/" + test.name), damaged);
            continue;
        }
        // The load that finds the damage goes on with the package's copy.
        Play(R"(equal(#load(name), 1))");
        EXPECT_THAT(Forgotten(), Contains(test.name + test.said).Times(1));
        const std::string shippedFile = Util::AppContentPath() + "res/" + test.name;
        EXPECT_EQ(Files::Read(Util::DataPath() + "res/" + test.name), test.shipped);
        // The new entry carries the digest of the package's copy, so the list again agrees with
        // the bytes in the data folder.
        EXPECT_THAT(Listed(), HasSubstr(Line(shippedFile, test.name)));
    }
}

TEST_F(BundleLoaderTest, TheDataFoldersCopyIsOpenedWhenItOpensAndRepairedWhenItDoesNot) {
    // The text tells the two copies apart: whatever a load returns shows which folder it was read
    // from.
    const auto bundle = [](const std::string& name, const std::string& text) {
        return BundleFile{name, {"a.txt"}, {{"a.txt", text}}}.Pack();
    };
    const std::string takenBack = " in the data folder does not open, and is taken back from the package";
    // The first copy is sound but not recorded as installed. It must still win over the package,
    // since only a copy that does not open is replaced.
    const struct {
        std::string name, what;
        bool recorded;
        std::function<void(const std::string&)> damage;
    } cases[] = {
        {"x/fetched.kelbund", "another copy that the file list does not record", false, nullptr},
        {"x/damaged.kelbund", "damaged", true,
         [](const std::string& file) { Files::Write(file, "damaged since it was installed"); }},
        {"x/folder.kelbund", "a folder in its place", true,
         [](const std::string& file) {
             Files::Remove(file);
             // The inner folder keeps the outer one from being empty, so replacing it takes more
             // than removing a single entry.
             Files::CreateFolder(file + "/inside");
         }},
    };
    std::string manifest;
    std::vector<std::string> installed, shipped;
    for (const auto& test : cases) {
        manifest += (manifest.empty() ? "" : ", ") + fmt::format(R"("{}": [])", test.name);
        WriteData("res/" + test.name, bundle(test.name, "data"));
        Files::Write(Util::AppContentPath() + "res/" + test.name, bundle(test.name, "package"));
        if (test.recorded) installed.push_back(test.name);
        shipped.push_back(test.name);
    }
    WriteManifest("{" + manifest + "}");
    Start();
    // The lists are read while every copy is sound. The damage is done afterwards, just before
    // each load, so it is found by opening the file and not by its entry.
    ReadLists(installed, shipped);

    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        const std::string copy = Util::DataPath() + "res/" + test.name;
        if (test.damage) test.damage(copy);
        SetGlobal("name", test.name);
        SetGlobal("from", test.damage ? "package" : "data");
        Play(R"(equal(load(name, nil, Engine.TextAsset)[1].text, from))");
        // After the load, the data folder holds the package's bytes where there was damage, and
        // otherwise its own, untouched.
        EXPECT_EQ(Files::Read(copy), bundle(test.name, test.damage ? "package" : "data"));
        if (test.damage)
            EXPECT_THAT(Forgotten(), Contains(test.name + takenBack));
        else
            EXPECT_THAT(Forgotten(), Not(Contains(StartsWith(test.name))));
    }
}

TEST_F(BundleLoaderTest, ManifestBundleWithoutAManifestStopsStartUp) {
    WriteBundle("res");
    BaseBehaviour::resMgr()->Initialize();
    // The callback stands for a finished start. Calling it without a manifest fails the test, so
    // the only accepted outcome is an error in the log.
    BaseBehaviour::resMgr()->InitResManifest("res", [] { FAIL(); });
    ASSERT_TRUE(StepUntil([&] { return !TakeErrors().empty(); }));
}

TEST_F(BundleLoaderTest, SnapshotsNameWhatWasLoadedSinceAndIconsAreReadAgain) {
    PackHouse();
    WriteData("cacheHeadIcon/abc.jpg", Png(3, 3));
    Start();
    // Written after Start(), so the first request for it finds nothing. Once the folder is read
    // again there is an icon, even though the bytes are no image.
    WriteData("cacheHeadIcon/late.jpg", "no image");
    // The first snapshot sets the base and the second names what was loaded since, both as an
    // error and in diff.txt.
    Play(R"(equal(res:LoadIcon("abc").rect.width, 3); equal(res:LoadIcon("late"), nil)
            res:LoadLocalIconDic()
            assert(res:LoadIcon("late"))
            res:DiffSnapshot()
            load("house")
            res:DiffSnapshot())");
    EXPECT_THAT(TakeErrors(), ElementsAre("Remain file:>>>house.kelbund"));
    EXPECT_EQ(Files::Read(Util::DataPath() + "diff.txt"), "house.kelbund\n");
}

TEST_F(BundleLoaderTest, DebugModeAnswersAtOnceWithNothing) {
    State();
    AppConst::DebugMode = true;
    Start();
    // Each answer adds one plus the number of its assets, so exactly 4 means four answers, all of
    // them empty. Nothing waits in between: the callbacks have to run within the calls themselves.
    Lua(R"(local answers = 0
           local function empty(assets) answers = answers + 1 + #assets end
           res:LoadAssetAsync("x", nil, nil, empty); res:LoadAddressableAsync("x", nil, nil, empty)
           res:PreloadAssetBundle("x", DownLevel.Low, {}, empty); res:DownloadDynamicRes("x", {}, empty)
           equal(answers, 4)
           assert(res:IsExistAssetBundle("x") and res:GetSimAssetManager() and not res:GetAssetBundleManager()))");
}

TEST_F(BundleLoaderTest, AddressableContentGivesInstancesAndSheetsUnlessABundleWasDownloaded) {
    std::string many = R"({"name": "s"})";
    // With the one above, this makes 151 sprites, one more than the 150 places that a sheet is
    // given.
    for (int i = 0; i < 150; ++i) many += R"(, {"name": "s"})";
    const std::string sheet = R"({"texture": "Addressables/t.png", "sprites": [)";
    PackContent(*this, {{"Addressables/Assets/Res_new/UI/Shop.template.json", "{}"},
                        {"Addressables/t.png", Png()},
                        {"Addressables/many.atlas.json", sheet + many + "]}"},
                        {"Addressables/items.atlas.json", sheet + R"({"name": "cup"}, {"name": "pot"}]})"}});
    Spawn(R"({"name": "Addressables", "children": [{"name": "AddressableSpriteLoader", "components": [
              {"type": "AddressableSpriteLoader", "spriteSheetReferences": [{"key": "many"}, {"key": "items"}]}]}]})",
          &SceneObject::Find("MainGame")->GetTransform());
    // A bundle in the data folder for a path that is also asked for through the addressable call:
    // the load must give the bundle's asset.
    WriteBundle("ui/bank.kelbund", "Bank.template.json", "{}");
    Start();
    // Without a bundle the answer is an instance kept under the pool, and the flag is false. The
    // sheet with two sprites still gives 150 places, with nil from the third on. The oversized
    // sheet fails at index 150, the first outside the range, and is never answered. A released
    // instance is destroyed within two frames.
    Play(R"(local function ask(path, type)
                local got, flag
                res:LoadAddressableAsync(path, nil, type, function(...) got, flag = ... end)
                Engine.WaitUntil(function() return got end)
                return got, flag
            end
            local shop, flag = ask("UI/Shop.prefab", Engine.SceneObject)
            equal(flag, false); equal(shop[1].transform.parent.name, "AddressablesPool")
            equal(ask("ui/bank.prefab", Engine.SceneObject)[1].name, "Bank")

            local sprites = ask("CommonItem", Engine.Sprite)
            equal(#sprites, 150); equal(sprites[2].name, "pot"); equal(sprites[3], nil)
            res:LoadAddressableAsync("Common", nil, Engine.Sprite, error)
            equal(AddressablesManager.Instantiate(""), nil)
            equal(AddressablesManager.Instantiate("nowhere"), nil)
            local now = AddressablesManager.Instantiate("Assets/Res_new/UI/Shop.prefab")
            AddressablesManager.ReleaseInstance(now)
            Engine.WaitFrames(2)
            assert(not Engine.Object.IsAlive(now)))");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("nowhere"), HasSubstr("index 150 is out of range")));
}

TEST_F(BundleLoaderTest, ShadersAndFontsAreRegisteredByName) {
    const auto shader = [](const std::string& name) {
        return R"(/*{"name": ")" + name + R"("}*/ vec4 Fragment() { return color; })";
    };
    std::map<std::string, std::string> files{{"Resources/Shaders/OutlineCustom.glsl", shader("Velmor/OutlineCustom")},
                                             {"Bundles/Fonts.bundle/Body.asset.json", R"({"type": "Engine.Font"})"}};
    // These lie in bundles, unlike OutlineCustom, which comes with the resources and can be
    // registered without waiting.
    for (const char* name : {"ImageGray", "Mobile-Scene", "Mobile-Scene-Alpha", "ImageGrayEx", "Bloom"})
        files[fmt::format("Bundles/Shaders/{}.glsl", name)] = shader(std::string("Fx/") + name);
    PackContent(*this, files);
    Start();
    SetGlobal("label", &Spawn(R"({"components": [{"type": "Engine.TextLabel", "text": "ab", "fontSize": 20}]})"));
    Play(R"(local shaders, fonts, done = BaseBehaviour.shaderMgr, BaseBehaviour.fontMgr, 0
            shaders:LoadShaders(function() done = done + 1 end)
            fonts:LoadFonts(function() done = done + 1 end)
            assert(shaders.bHadInit and shaders:GetShader("Velmor/OutlineCustom") and not shaders:GetShader("Fx/Bloom"))
            Engine.WaitUntil(function() return done == 2 end)
            equal(res:GetAssetBundleManager():GetLoadShader("shaders/bloom.kelbund", "Bloom"), shaders:GetShader("Fx/Bloom"))

            label = label:GetComponent(Engine.TextLabel)
            local width = fonts:GetTextCharacterWidth(label, "Body")
            label.text = "abab"
            assert(width > 10); near(fonts:GetTextCharacterWidth(label, "Body"), 2 * width)
            raises("missing", fonts.GetTextCharacterWidth, fonts, label, "Other")

            equal(fonts:StringToUnicode("A中"), [[\u41\u4e2d]])
            equal(fonts:UnicodeToString([[\u4e2d??6587x]]), "中文")
            equal(fonts:UnicodeToString([[\ud83d\ude00\ud83d]]), "😀�")
            raises("hexadecimal", fonts.UnicodeToString, fonts, [[\u41\u42]]))");
}

}  // namespace
