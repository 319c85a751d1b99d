/*
 * Runs a game whose package leaves some bundles on a local web server, and checks when a bundle is
 * fetched, stored, recorded and loaded. The fixture's constructor packs the content, writes the
 * shipped and offered file lists, starts the managers and leaves Lua helpers behind as globals. A
 * test can then damage a file, edit a list or add a web fault before it drives the managers
 * through Play. It compares the requests made, the recorded list and the bytes in the data folder
 * with what the server holds. The request log covers the constructor too, so the expected fetches
 * are those of the whole test.
 */
#include "content/bundles/ResourceManager.h"
#include "content/store/DataStore.h"
#include "content/update/UpdateManager.h"
#include "core/config/AppConst.h"
#include "core/util/Util.h"
#include "engine/assets/BundleFile.h"
#include "engine/base/Files.h"
#include "engine/base/Md5.h"
#include "engine/base/Text.h"
#include "pack/Settings.h"
#include "support/LocalServices.h"
#include "support/game/GameTest.h"
#include "support/game/PackedContent.h"

using namespace Engine;
using namespace testing;
using Velmor::Manager::UpdateManager;
using Velmor::Utility::Util;

namespace {

struct CutPackageTest : Support::GameTest {
    CutPackageTest() {
        // Door and NpcChef1 take their texture from Wood, and NpcChef2 from Stone, so loading one
        // of them needs a second bundle from the server-only folder. The two Near files have no
        // dependency and differ only in how the shipped list describes them.
        PackContent(*this, {{"pack.json", R"({"serverOnly": ["Bundles/Far/"]})"},
                            {"Bundles/Far/Wood.png", Support::Png()},
                            {"Bundles/Far/Door.sprite.json", R"({"texture": "Bundles/Far/Wood.png"})"},
                            {"Bundles/Far/Stone.png", Support::Png()},
                            {"Bundles/Prefabs/Maps/NpcChef1.sprite.json", R"({"texture": "Bundles/Far/Wood.png"})"},
                            {"Bundles/Prefabs/Maps/NpcChef2.sprite.json", R"({"texture": "Bundles/Far/Stone.png"})"},
                            {"Bundles/Near/Current.txt", "a"},
                            {"Bundles/Near/Outdated.txt", "b"}});
        // Current is listed with the digest that the server's file has, Outdated with "old", which
        // no MD5 equals. So the first needs no download and the second does, while the Far bundles
        // are missing from the shipped list altogether.
        const std::string shipped = Line("res") + Line("near/current.kelbund") + "res/near/outdated.kelbund|old|0\n";
        WriteData("files.txt", shipped);
        WriteData("interFile.txt", shipped);
        std::string offered;
        // The offered list is built from the served files themselves, so its digests match what
        // the web server sends until a test changes one of the two.
        for (const std::string& name : Files::ListRecursively(Served(""))) offered += Line(name);
        WriteData("remoteFiles.txt", offered);

        AppConst::ResUrl = services.web.Url("/" + Pack::Settings().VersionFolder());
        BaseBehaviour::resMgr()->Initialize();
        // The Lua code below waits on this handle first, so the lists are compared before the
        // manifest is initialised and before a test asks for a bundle.
        SetGlobal("lists", BaseBehaviour::updateMgr()->GetDownloadRes());
        // The helpers are globals because later Play calls use them. await packs the callback's
        // arguments into a table, so even a callback without arguments ends the wait: an empty
        // table counts as true in Lua. load returns the assets, and load("Door")[1] is the first
        // of them.
        Play(R"(Engine.WaitFor(lists)
                res = BaseBehaviour.GetManager("ResourceManager")
                function await(start)
                    local results
                    start(function(...) results = {...} end)
                    Engine.WaitUntil(function() return results end)
                    return unpack(results)
                end
                function load(name) return await(function(done) res:LoadAssetAsync(name, nil, nil, done) end) end
                await(function(done) res:InitResManifest("res", done) end))");
    }

    std::string Served(const std::string& name) const {
        return Path("server/" + Pack::Settings().VersionFolder() + "res/" + name);
    }

    // Gives the form that a list holds: for "far/wood.kelbund" it is "res/far/wood.kelbund|", the
    // digest of the served file, then "|0" and a line break. The file is hashed at each call, so a
    // test that replaces it gets the new digest.
    std::string Line(const std::string& name) const {
        return fmt::format("res/{}|{}|0\n", name, Md5::HexOfFile(Served(name)));
    }

    // Keeps the part of each request's path after the last slash, so a path ending in
    // "/far/door.kelbund" gives "door.kelbund". Repeated and failed requests stay in the result,
    // which lets the tests count attempts.
    std::vector<std::string> Fetched() const {
        std::vector<std::string> names;
        for (const auto& request : services.web.Requests())
            names.push_back(request.path.substr(request.path.rfind('/') + 1));
        return names;
    }

    // Reads the list from disk, so a test sees what a later run would find and not what the
    // manager holds in memory.
    std::string Recorded() const { return Files::Read(Util::DataPath() + "files.txt"); }

    // As a member it is ready before the constructor's body asks it for the server's address, and
    // it is destroyed before the GameTest base that it was given.
    Support::LocalServices services{*this};
};

// The same bundle is asked for by path and by short name while the first load is still under way.
// Both must yield one object and one reference, so a single unload is enough to release it. The
// door is alive after 149 seconds and gone, with its dependency, after 151. Loading it again must
// then use the stored file.
TEST_F(CutPackageTest, MissingBundleAndItsDependencyAreFetchedOnceCountedAndUnloaded) {
    Play(R"(local joined
            res:LoadAssetAsync("far/door", {"Door"}, Engine.Sprite, function(assets) joined = assets[1] end, DownLevel.High)
            local door = load("Door")[1]
            local wood = door.texture
            equal(joined, door)
            local loaded = res:GetAssetBundleManager().LoadedAssetBundles
            equal(loaded["far/door.kelbund"].m_ReferencedCount, 1); equal(loaded["far/wood.kelbund"].m_ReferencedCount, 1)

            res:UnloadAssetBundle("Door")
            Engine.WaitSeconds(149)
            assert(Engine.Object.IsAlive(door))
            Engine.WaitSeconds(2)
            assert(not Engine.Object.IsAlive(door) and not Engine.Object.IsAlive(wood))
            assert(not res:GetAssetBundleManager():CheckDownloadAB("far/door.kelbund"))
            load("Door"); load("Current"); load("Outdated"))",
         200);
    // The match is exact, so a second request for door or wood would fail it, and so would a
    // request for Current, whose recorded digest already agrees.
    EXPECT_THAT(Fetched(), UnorderedElementsAre("door.kelbund", "wood.kelbund", "outdated.kelbund"));
    EXPECT_THAT(Recorded(), AllOf(HasSubstr(Line("far/wood.kelbund")), HasSubstr(Line("near/outdated.kelbund"))));
}

TEST_F(CutPackageTest, AServersListInUpperCaseAsksForNoBundleThatIsRecordedAlready) {
    std::string upper;
    // The text ends with a line break, so the split can leave an empty last piece; the test for
    // three fields skips it. A digest such as "ab12" becomes " AB12 ", which checks letter case
    // and padding together.
    for (const std::string& line : Text::Split(Files::Read(Util::DataPath() + "remoteFiles.txt"), "\n")) {
        const auto fields = Text::Split(line, "|");
        if (fields.size() == 3) upper += fmt::format("{}| {} |{}\n", fields[0], Text::ToUpper(fields[1]), fields[2]);
    }
    WriteData("remoteFiles.txt", upper);
    // The lists are compared again because the constructor's comparison ran on the unedited file.
    SetGlobal("lists", BaseBehaviour::updateMgr()->GetDownloadRes());
    Play(R"(Engine.WaitFor(lists)
            local manager = res:GetAssetBundleManager()
            assert(not manager:CheckDownloadAB("near/current.kelbund"))
            assert(manager:CheckDownloadAB("near/outdated.kelbund"))
            load("Current"))");
    EXPECT_THAT(Fetched(), IsEmpty());
    EXPECT_FALSE(BaseBehaviour::updateMgr()->IsAssetBundleNeedUpdate("res/near/current.kelbund"));
    EXPECT_TRUE(BaseBehaviour::updateMgr()->IsAssetBundleNeedUpdate("res/near/outdated.kelbund"));
}

// A partial file left from other content is planted before the predownload. The unlisted name gets
// error as its callback, so answering it would fail the script. "DOOR" must come back spelled as
// it was asked for, although the stored bundle has a lower-case name.
TEST_F(CutPackageTest, PredownloadDoesNotKeepAnOlderRevisionsPartialFile) {
    Files::Write(DataStore::PartialOf(Util::DataPath() + "res/far/wood.kelbund"), "older");
    Play(R"(res:PreloadAssetBundle("unlisted", DownLevel.Low, {}, error)
            local _, name = await(function(done) res:PreloadAssetBundle("DOOR", DownLevel.Low, {}, done) end)
            equal(name, "DOOR"); equal(#res:GetAssetBundleManager().LoadedAssetBundles, 1))");
    EXPECT_EQ(Files::Read(Util::DataPath() + "res/far/wood.kelbund"), Files::Read(Served("far/wood.kelbund")));
    // Wood is asked for twice because of the planted partial file, while door, which had none,
    // takes one request.
    EXPECT_THAT(Fetched(), UnorderedElementsAre("door.kelbund", "wood.kelbund", "wood.kelbund"));
}

// Three names cover a server that fails, a path that leaves the folder and a good download. await
// returns for each of them, or the loop would not reach the next.
TEST_F(CutPackageTest, SingleFileDownloadAlwaysAnswersButRecordsOnlyWhatArrived) {
    WriteData("res/far/door.kelbund", "an older copy");
    services.web.AddFault({.kind = Services::Fault::Status, .path = "door"});
    Play(R"(for _, name in ipairs{"far/door.kelbund", "../files.txt", "far/wood.kelbund"} do
                await(function(done) res:DownloadDynamicRes(name, {}, done) end)
            end)");
    EXPECT_THAT(Recorded(), AllOf(HasSubstr(Line("far/wood.kelbund")), Not(HasSubstr("door"))));
    // Door uses up its six attempts, the path with ".." makes no request and wood takes one: 6 + 0
    // + 1 = 7.
    EXPECT_THAT(Fetched(), SizeIs(7));
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("DownloadFileWithoutCheck Error:"), HasSubstr("../files.txt")));
}

TEST_F(CutPackageTest, ABundleThatDoesNotOpenIsFetchedAgainByTheLoadThatFindsIt) {
    WriteData("res/far/door.kelbund", "damaged since an earlier run recorded it");
    // Records the damaged file as if it were current, so the lists give no reason to download it
    // and only the failed open can reveal the damage.
    BaseBehaviour::updateMgr()->CheckSaveFile("far/door.kelbund");
    Play(R"(equal(load("Door")[1].name, "Door"))", 200);
    EXPECT_THAT(Lines(LogKind::Warning),
                Contains("far/door.kelbund in the data folder does not open, and is fetched again"));
    EXPECT_EQ(Files::Read(Util::DataPath() + "res/far/door.kelbund"), Files::Read(Served("far/door.kelbund")));
    EXPECT_THAT(Recorded(), HasSubstr(Line("far/door.kelbund")));
}

TEST_F(CutPackageTest, ABundleThatDoesNotOpenIsFetchedInThisRunWhenTheFileListCannotBeWritten) {
    WriteData("res/far/door.kelbund", "damaged since an earlier run recorded it");
    BaseBehaviour::updateMgr()->CheckSaveFile("far/door.kelbund");
    Files::Remove(Util::DataPath() + "files.txt");
    // A folder under the list's own name makes writing the file fail, while the rest of the data
    // folder stays writable and the bundle can still be replaced.
    Files::CreateFolder(Util::DataPath() + "files.txt");
    Play(R"(equal(load("Door")[1].name, "Door"))", 200);
    EXPECT_THAT(Lines(LogKind::Warning), Contains(StartsWith("far/door.kelbund in the data folder does not open, and "
                                                             "the file list cannot say so")));
    EXPECT_EQ(Files::Read(Util::DataPath() + "res/far/door.kelbund"), Files::Read(Served("far/door.kelbund")));
    EXPECT_THAT(TakeErrors(), Each(HasSubstr("cannot write")));
}

TEST_F(CutPackageTest, AnOpenThatFailsForgetsOnlyTheFileThatItOpenedAndNotOneStoredSince) {
    // Bundles that a load never fetches, whose open waits for a dependency that is on its way meanwhile.
    const struct {
        // Each case has its own dependency: wood is already loaded once the first case ends, so
        // the second needs stone to have a request that can be held.
        const char *road, *name, *dependency, *store;
    } cases[] = {
        {"a single-file download", "prefabs/maps/npcchef1.kelbund", "wood",
         "res:DownloadDynamicRes(name, {}, function() end)"},
        {"a predownload", "prefabs/maps/npcchef2.kelbund", "stone",
         "res:PreloadAssetBundle(name, DownLevel.High, {}, function() end)"},
    };
    for (const auto& [road, name, dependency, store] : cases) {
        SCOPED_TRACE(road);
        SetGlobal("name", name);
        SetGlobal("dependency", std::string("far/") + dependency);
        SetGlobal("road", road);
        // The bundle's text is the name of the road, so the loaded asset later proves that the new
        // body was opened and not the damaged one or that of the other case.
        WriteFile("server/" + Pack::Settings().VersionFolder() + "res/" + name,
                  BundleFile{name, {"a.txt"}, {{"a.txt", road}}}.Pack());
        WriteData(std::string("res/") + name, "damaged since an earlier run recorded it");
        UpdateManager& lists = *BaseBehaviour::updateMgr();
        // The server's file has changed since the offered list was written, so the line after this
        // call gives the list the new digest. Without it the new body would be refused on arrival.
        lists.CheckSaveFile(name);
        *lists.remoteFileNameAndMD5.Find(std::string("res/") + name) = Md5::HexOfFile(Served(name));
        // Holding the dependency's reply keeps the load of the bundle waiting, which leaves time
        // for the other road to store a fresh file.
        services.web.AddFault({.kind = Services::Fault::Hold, .path = dependency});
        // chef is cleared first, since a value left from the previous case would end the later
        // wait at once. The dependency is requested before the bundle, and the storing road starts
        // last.
        Play(std::string(R"(chef = nil
                res:LoadAssetAsync(dependency, nil, nil, function() end)
                res:LoadAssetAsync(name, nil, Engine.TextAsset, function(assets) chef = assets end)
                )") +
             store);
        const std::string stored = Util::DataPath() + "res/" + name, served = Files::Read(Served(name));
        // The hold is lifted only after the fresh bytes are on disk; lifting it sooner would let
        // the open run against the damaged file.
        ASSERT_TRUE(StepUntil([&] { return Files::Read(stored) == served; }));
        services.web.ClearFaults();
        Play(R"(Engine.WaitUntil(function() return chef end)
                equal(chef[1].text, road))",
             200);
        EXPECT_EQ(Files::Read(stored), served);
        // The list may be written some steps after the file, so the test waits for the line
        // instead of reading it once.
        ASSERT_TRUE(StepUntil([&] { return Text::Contains(Recorded(), Line(name)); }));
        EXPECT_THAT(Lines(LogKind::Warning), Each(Not(HasSubstr(std::string(name) + " in the data folder"))));
    }
}

TEST_F(CutPackageTest, ABundleThatArrivesWithAnotherDigestIsFetchedAgainOnEitherRoad) {
    const std::string portal = "<html>Sign in to the hotel network</html>";
    for (const char* name : {"door", "wood"})
        services.web.AddFault({.kind = Services::Fault::ReplaceBody, .path = name, .nth = 1, .body = portal});
    // The single-file download meets the portal first and gets door on its second attempt. The
    // load then finds door stored and does the same for wood, which gives the order door, door,
    // wood, wood below.
    Play(R"(await(function(done) res:DownloadDynamicRes("far/door.kelbund", {}, done) end)
            equal(load("Door")[1].name, "Door"))",
         200);
    for (const char* name : {"far/door.kelbund", "far/wood.kelbund"}) {
        EXPECT_EQ(Files::Read(Util::DataPath() + "res/" + name), Files::Read(Served(name)));
        EXPECT_THAT(Recorded(), HasSubstr(Line(name)));
        EXPECT_THAT(Lines(LogKind::Warning),
                    Contains(fmt::format("{} arrived with the digest {} instead of {}, and is not kept", name,
                                         Md5::Hex(portal), Md5::HexOfFile(Served(name)))));
    }
    EXPECT_THAT(Fetched(), ElementsAre("door.kelbund", "door.kelbund", "wood.kelbund", "wood.kelbund"));
}

TEST_F(CutPackageTest, TheSingleFileDownloadTouchesTheBundleOnlyWithABodyThatTheListAdmits) {
    const std::string name = "far/door.kelbund", served = Files::Read(Served(name)), portal = "<html>Sign in</html>";
    // The cases share one data folder and their order matters: the first two store and record the
    // bundle that the third must leave untouched when all its attempts fail.
    const struct {
        const char* what;
        std::string listed;
        int portals;  ///< Replies that are the portal, from the first; 6 is every attempt.
        std::size_t fetches;
    } cases[] = {
        {"a list without its digest leaves it unchecked", "", 0, 1},
        {"a body that is not the bundle is a failed attempt", Md5::Hex(served), 1, 2},
        {"after six, the recorded copy stays as it was", " " + Text::ToUpper(Md5::Hex(served)), 6, 6},
    };
    for (const auto& each : cases) {
        // Faults are cleared for each case, and nth counts from 1 again although earlier cases
        // have already asked for door.
        services.web.ClearFaults();
        for (int nth = 1; nth <= each.portals; ++nth)
            services.web.AddFault({.kind = Services::Fault::ReplaceBody, .path = "door", .nth = nth, .body = portal});
        *BaseBehaviour::updateMgr()->remoteFileNameAndMD5.Find("res/" + name) = each.listed;
        // The log is never reset, so a case's fetches are the difference between the counts after
        // and before its download.
        const std::size_t before = Fetched().size();
        Play(R"(await(function(done) res:DownloadDynamicRes("far/door.kelbund", {}, done) end))");
        EXPECT_EQ(Files::Read(Util::DataPath() + "res/" + name), served) << each.what;
        EXPECT_EQ(Fetched().size() - before, each.fetches) << each.what;
        EXPECT_THAT(TakeErrors(), SizeIs(each.portals == 6 ? 1 : 0)) << each.what;
    }
    EXPECT_THAT(Recorded(), HasSubstr(Line(name)));
}

}  // namespace
