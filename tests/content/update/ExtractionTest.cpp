// Extraction, the unpacker and the file lists: what needs no server.

#include <filesystem>

#include "content/update/CZip.h"
#include "content/update/ExtractManager.h"
#include "content/update/UpdateManager.h"
#include "core/util/Util.h"
#include "engine/base/Clock.h"
#include "engine/base/Files.h"
#include "engine/base/Zip.h"
#include "engine/scene/SceneObject.h"
#include "support/game/GameTest.h"

using namespace Engine;
using namespace testing;
using Velmor::Component::CZip;
using Velmor::Utility::Util;

namespace {

// Runs the extraction from a package folder on disk into the data folder. `Ship` fills the
// package, `Extract` runs one extraction over a given list, and `DataFiles` tells what arrived.
struct ExtractionTest : Support::GameTest {
    void Ship(const std::string& name, std::string_view bytes) const {
        WriteFile("package/StreamingAssets/" + name, bytes);
    }

    /// Whether it called back.
    bool Extract(const std::string& list) {
        Ship("files.txt", list);
        bool done = false;
        const Routine routine = BaseBehaviour::StartCoroutine(extractor.OnResExtract([&] { done = true; }));
        // The routine's end is not enough: the unpacker lives in a scene object of its own, which
        // has to be gone as well before the files are looked at. A failed extraction also ends the
        // routine, but without calling back, so `done` stays false.
        EXPECT_TRUE(StepUntil([&] { return routine.IsDone() && !SceneObject::Find("ZipObject"); }, 600));
        return done;
    }

    static std::vector<std::string> DataFiles() { return Files::ListRecursively(Util::DataPath()); }

    Velmor::Manager::ExtractManager& extractor = *BaseBehaviour::extractMgr();
};

TEST_F(ExtractionTest, FlaggedFilesAreCopiedAndTheScriptsOfOurPointerWidthWin) {
    Ship("version.txt", "1.21.001");
    Ship("res/a", "a");
    // Each archive holds one file named after its kind, so the name left in `Scripts` tells which
    // archive won: `main64` in a 64-bit build.
    for (const std::string kind : {"", "32", "64"}) Ship("Scripts" + kind + "_1.zip", Zip::Pack({{"main" + kind, ""}}));
    const std::string precious = WriteFile("elsewhere/precious", "");
    WriteData("stale", "");
    // Extraction clears the data folder first. It has to remove this link without deleting what
    // lies behind it.
    std::filesystem::create_directory_symlink(Path("elsewhere"), Util::DataPath() + "link");

    // Flags 1 and 3 take a file; 256, a missing flag and `x` do not. `res/b` to `res/e` are not
    // shipped, so trying to copy one would fail the extraction. The list also mixes line endings
    // and has an empty line. The 32-bit archive is copied but stays packed.
    ASSERT_TRUE(
        Extract("Scripts_1.zip|m|1\r\nScripts32_1.zip|m|1\nScripts64_1.zip|m|1\n\n"
                "res/a|m|3\nres/b|m|256\nres/c|m\nres/d|m|x\nres/e"));
    EXPECT_THAT(DataFiles(), UnorderedElementsAre("Scripts/main64", "Scripts32_1.zip", "res/a", "files.txt",
                                                  "interFile.txt", "packageVersion.txt", "version.txt"));
    EXPECT_TRUE(Files::Exists(precious));
}

TEST_F(ExtractionTest, AFailedExtractionLeavesNoVersion) {
    Ship("version.txt", "1.21.001");
    Ship("Tables_1.zip", "no archive");
    // This file exists, so the entry `../outside` has to fail for leaving the package folder and
    // not for being absent.
    WriteFile("package/outside", "");
    for (const char* list : {"Tables_1.zip|m|1", "missing|m|1", "../outside|m|1"}) {
        EXPECT_FALSE(Extract(list)) << list;
        EXPECT_THAT(TakeErrors(), Not(IsEmpty()));
        // The lists may stay behind, but neither `version.txt` nor `packageVersion.txt` may, or
        // the half-filled folder would pass for an installed version.
        EXPECT_THAT(Files::ListRecursively(Path("data")), ElementsAre("Tessary/files.txt", "Tessary/interFile.txt"));
    }
}

TEST_F(ExtractionTest, OnlyANewerReleaseOrAnIncompleteFolderNeedsIt) {
    for (const char* name : {"Tables/a", "Scripts/a", "LuaPB/a", "Configs/a", "files.txt"}) WriteData(name, "");
    // Installed version, package version, and whether extraction is needed. An installed version
    // that cannot be read counts as old, and a package version of two parts asks for nothing. The
    // third part does not count: 1.21.009 against 1.21.010 needs no extraction.
    const std::tuple<const char*, const char*, bool> cases[] = {{"1.20.009", "1.21.001", true},
                                                                {"1.x.001", "1.21.001", true},
                                                                {"2.01.001", "1.21.001", false},
                                                                {"1.20.009", "1.21", false},
                                                                {"1.21.009\n", "1.21.010", false}};
    for (const auto& [installed, package, needed] : cases) {
        WriteData("version.txt", installed);
        WriteData("packageVersion.txt", package);
        EXPECT_EQ(extractor.IsResNeedExtract(), needed) << installed << " " << package;
    }
    // The versions of the last case, which needed nothing, are still in place, so the missing
    // folder alone makes the difference.
    Files::Remove(Util::DataPath() + "LuaPB");
    EXPECT_TRUE(extractor.IsResNeedExtract());
}

TEST_F(ExtractionTest, AJobEndsOnceWhateverItsDeclaredCountAndMayStartTheNext) {
    for (int i = 0; i < 12; ++i) WriteFile(fmt::format("tree/sub/{}.lua", i), "x");
    WriteFile("tree/left.out", "");
    CZip::ZipFile(Path("a.zip"), Path("tree"), "lua|txt");

    // The archive holds 12 files, as `left.out` is filtered out by its extension. The declared
    // counts are right, too low and too high.
    std::vector<std::uint32_t> declared = {12, 3, 99};
    std::map<int, int> reportsInFrame;
    int reports = 0, completions = 0;
    std::function<void()> next = [&] {
        CZip& unpacker = CZip::Create();
        unpacker.AddUnzip(Path("a.zip"), Path("out"), declared[completions]);
        unpacker.DoUnzip(
            [&](float current, float total) {
                // Progress is capped at the declared total: with 3 declared, the 12 reports read
                // 1, 2, 3, 3 and so on; with 99 they end at 12.
                EXPECT_EQ(current, std::min<float>(++reports, total));
                // Frames are counted across jobs, so a job started from the completion of another
                // shares that frame's limit of 5 reports.
                EXPECT_LE(++reportsInFrame[Clock::FrameCount()], 5);
            },
            [&](const std::exception_ptr& fault) {
                EXPECT_FALSE(fault);
                EXPECT_EQ(std::exchange(reports, 0), 12);
                // Starts the next job from inside the completion of the last. `completions` is
                // raised first, as `next` uses it as the index into `declared`; at 3 it stops
                // within bounds.
                if (++completions < 3) next();
            });
    };
    next();
    ASSERT_TRUE(StepUntil([&] { return completions == 3; }, 600));
    // A few more steps would bring a second completion of the last job to light.
    Step(5);
    EXPECT_EQ(completions, 3);
    EXPECT_THAT(Files::ListRecursively(Path("out")), SizeIs(12));
}

TEST_F(ExtractionTest, NoFlippedByteOfAnArchiveYieldsOtherFiles) {
    const std::string good = Zip::Pack({{"a.lua", "return 'a'"}, {"b/c.lua", "return 'c'"}});
    for (std::size_t at = 0; at < good.size(); ++at) {
        std::string bad = good, contents;
        // Inverts all eight bits of one byte. Each such archive must either raise an `Error` or
        // yield the very same names and contents, as some bytes may not matter to the reader.
        bad[at] = static_cast<char>(~bad[at]);
        try {
            const Zip::Reader reader = Zip::Reader::FromFile(WriteFile("bad.zip", bad));
            for (const Zip::Entry& entry : reader.Entries()) contents += entry.name + reader.Read(entry);
        } catch (const Error&) {
            continue;
        }
        EXPECT_EQ(contents, "a.luareturn 'a'b/c.luareturn 'c'") << at;
    }
}

TEST_F(ExtractionTest, ADownloadIsRecordedOnTheLineOfItsOwnBundle) {
    Velmor::Manager::UpdateManager& updates = *BaseBehaviour::updateMgr();
    // No list has been read yet, so this only logs the first of the two expected errors.
    updates.CheckSaveFile("early");
    WriteData("files.txt",
              "Scripts_1.zip|s|1\nres/gui/a.b|old|1\nres/res|old|0\nres/gone.b|old|0\nres/deep/c.b|old|0\n");
    // `res/ui/a.b` is listed twice and its later digest, 2, counts; `res/manifest` has no fields
    // and is left out. That makes the four names checked below.
    WriteData("remoteFiles.txt",
              "res/gui/a.b|1|0\nres/ui/a.b|x|0\nres/ui/a.b|2|0\nres/res|3|0\nres/deep/c.b|4|0\nres/manifest");
    const Routine reading = BaseBehaviour::StartCoroutine(updates.GetDownloadRes());
    ASSERT_TRUE(StepUntil([&] { return reading.IsDone(); }));

    // A name matches the end of a listed path only at a slash: `c.b` finds `res/deep/c.b`, while
    // `i/a.b`, though the tail of both `gui/a.b` and `ui/a.b`, finds nothing. `gone.b` is in the
    // local list alone and needs no update; `unknown` is in neither and does. The count of 5
    // equals the calls to `CheckSaveFile`, those that logged an error included.
    Lua(R"(local updates = BaseBehaviour.updateMgr
           equal(#updates.remoteFileNameAndMD5, 4); equal(#updates.interFileNameAndMD5, 0)
           assert(updates:CheckLocalFileContain("res/res") and not updates:CheckLocalFileContain("Scripts_1.zip"))
           assert(updates:IsAssetBundleNeedUpdate("ui/a.b"))
           for _, name in ipairs { "ui/a.b", "res", "c.b", "i/a.b" } do updates:CheckSaveFile(name) end
           for name, needed in pairs { ["ui/a.b"] = false, ["res/gui/a.b"] = true, ["gone.b"] = false,
                                       ["res/res"] = false, ["x/fairy/y"] = false, unknown = true } do
               equal(updates:IsAssetBundleNeedUpdate(name), needed)
           end
           equal(updates.completeCount, 5))");
    // Known bundles change on their own line, and the new `res/ui/a.b` is added at the end.
    // `res/gui/a.b` was not saved and keeps its old digest.
    EXPECT_EQ(
        Files::Read(Util::DataPath() + "files.txt"),
        "Scripts_1.zip|s|1\nres/gui/a.b|old|1\nres/res|3|0\nres/gone.b|old|0\nres/deep/c.b|4|0\nres/ui/a.b|2|0\n");
    EXPECT_THAT(TakeErrors(), ElementsAre("no abName:early", "no abName:i/a.b"));
}

TEST_F(ExtractionTest, TheServersListCallsABundleCurrentOnlyWhenItGivesTheRecordedDigest) {
    Velmor::Manager::UpdateManager& updates = *BaseBehaviour::updateMgr();
    // Digests are compared without regard to case or surrounding blanks. A bundle the server does
    // not list needs nothing, while one without a record is needed even when its listed digest is
    // empty.
    const struct {
        std::optional<std::string> recorded, listed;  ///< In `files.txt`, and in the server's list.
        bool needed;
    } cases[] = {
        {"0cc175b9", "0cc175b9", false},
        {"0cc175b9", " 0CC175B9 ", false},
        {"0cc175b9", "", true},
        {"", "", false},
        {"", "0cc175b9", true},
        {std::nullopt, "", true},
        {"0cc175b9", std::nullopt, false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(
            fmt::format("recorded {} and listed {}", each.recorded.value_or("(none)"), each.listed.value_or("(none)")));
        // Both entries are erased first, so that an empty optional means no entry and not the one
        // of the case before.
        updates.localFileNameAndMD5.erase("res/x.b");
        updates.remoteFileNameAndMD5.erase("res/x.b");
        if (each.recorded) updates.localFileNameAndMD5["res/x.b"] = *each.recorded;
        if (each.listed) updates.remoteFileNameAndMD5["res/x.b"] = *each.listed;
        EXPECT_EQ(updates.IsAssetBundleNeedUpdate("x.b"), each.needed);
    }
}

TEST_F(ExtractionTest, TheVersionCallsAreHarmlessBeforeAnyVersionWasRead) {
    // Before the first check four calls take `count` but only three reports are expected; the last
    // two calls bring the total to 5.
    Play(R"(local updates, calls = BaseBehaviour.updateMgr, 0
            local function count() calls = calls + 1 end
            assert(not updates:NeedUpdatePatchZip() and not updates:GetLocalVerInfo())
            updates:SetVersionText()
            Engine.WaitFor(updates:ReadLocalAndRemoteVersion(count))
            Engine.WaitFor(updates:OnResUpdate(count))
            BaseBehaviour.gameMgr:ReloadResManifest({ "a" }, count)
            Engine.WaitFor(updates:ContinueDownloadRes(count))
            equal(calls, 3)
            Engine.WaitFor(updates:StartDownloadRes(count))
            Engine.WaitFor(updates:ContinueDownloadRes(count))
            equal(calls, 5))");
}

}  // namespace
