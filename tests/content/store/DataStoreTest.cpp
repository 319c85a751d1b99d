/*
 * Checks that files of the data folder are written under a staging folder first and take their
 * final name only when whole. Opening the store empties staging, once for each data folder;
 * writes, admissions, downloads and unpackings then leave their partial files there, and a move
 * gives a finished file its name. The tests look at both sides: what lies in staging, and what
 * appeared outside it. Since the store follows the device's data path, a test that needs a fresh
 * opening switches that path.
 */
#include <filesystem>

#include "content/downloads/Admission.h"
#include "content/store/DataStore.h"
#include "engine/base/Device.h"
#include "engine/base/Files.h"
#include "engine/base/Zip.h"
#include "engine/net/WebRequest.h"
#include "support/EngineTest.h"
#include "support/FullFolder.h"
#include "support/LocalServices.h"

using namespace Engine;
using namespace testing;

namespace {

struct DataStoreTest : Support::EngineTest {
    /// Every file below the data folder that is not in staging.
    std::vector<std::string> Outside() const {
        // Names are relative to the data folder, so the prefix test drops only the top-level
        // staging folder.
        std::vector<std::string> files = Files::ListRecursively(Path("data"));
        std::erase_if(files, [](const std::string& file) { return file.starts_with("staging/"); });
        return files;
    }

    /// An admission of a reply, done and not yet stored.
    std::shared_ptr<Admission> Admitting(const std::string& target) {
        WriteFile("server/list.txt", "res/res|0|0\n");
        // The reply must have ended before it is admitted, and the admission must have ended
        // before its verdict is read. The caller has to hold on to the returned admission while it
        // looks at the staged file.
        const std::shared_ptr<WebRequest> reply = WebRequest::Get(services.web.Url("/list.txt"))->Send();
        EXPECT_TRUE(StepUntil([&] { return reply->IsDone(); }));
        const auto admission = Admission::OfReply(reply, target, {}, BodyKind::Named(target));
        EXPECT_TRUE(StepUntil([&] { return admission->IsDone(); }));
        EXPECT_TRUE(admission->Admitted());
        return admission;
    }

    Support::LocalServices services{*this};
};

TEST_F(DataStoreTest, WhatAKilledRunLeftInStagingIsGoneWhenTheStoreOpens) {
    // As a killed run leaves them: a body half written, one admitted but not stored, a partial download, a temporary.
    for (const char* left : {"big.kelbund.3.admitted.19146-107.part", "big.kelbund.1.admitted",
                             "wood.kelbund.1a2b.temp", "preferences.json.77-0.part", "deep/er/file"})
        WriteFile(std::string("data/staging/") + left, std::string(4096, 'x'));
    WriteFile("data/Tessary/files.txt", "kept");
    WriteFile("data/preferences.json", "{}");

    DataStore::Open();
    EXPECT_TRUE(Files::FolderExists(DataStore::Staging()));
    // The nested `deep/er/file` makes this a check that whole folders go, not just files at the
    // top.
    EXPECT_THAT(Files::ListRecursively(DataStore::Staging()), IsEmpty());
    EXPECT_THAT(Outside(), ElementsAre("Tessary/files.txt", "preferences.json"));

    // Once for each data folder: what this run stages is not swept from under it.
    const std::string staged = DataStore::Stage(Path("data/Tessary/a.zip"), "admitted");
    DataStore::Write(staged, "body");
    DataStore::Open();
    EXPECT_TRUE(Files::Exists(staged));
}

TEST_F(DataStoreTest, AStagingThatIsNoFolderIsTakenAwayAndALinkIsNotFollowed) {
    WriteFile("elsewhere/precious", "kept");
    // Either thing stands where the staging folder belongs. Sweeping through the link would delete
    // `elsewhere/precious`; leaving the file there would make the later write fail.
    const struct {
        const char* what;
        std::function<void(const std::string&)> make;
    } cases[] = {
        {"a file", [&](const std::string& staging) { Files::Write(staging, "a file"); }},
        {"a link",
         [&](const std::string& staging) { std::filesystem::create_directory_symlink(Path("elsewhere"), staging); }},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        // A data folder of its own, as at another start.
        Device::Current().persistentDataPath = Path(std::string("data-with-") + each.what);
        Files::CreateFolder(DataStore::Root());
        each.make(DataStore::Root() + "/staging");
        DataStore::Open();
        EXPECT_EQ(Files::Read(Path("elsewhere/precious")), "kept");
        DataStore::Write(DataStore::Root() + "/Tessary/files.txt", "listed");
        EXPECT_EQ(Files::Read(DataStore::Root() + "/Tessary/files.txt"), "listed");
        // `symlink_status` does not follow links, so a link left in place fails here even though
        // it points to a folder.
        EXPECT_TRUE(std::filesystem::is_directory(std::filesystem::symlink_status(DataStore::Root() + "/staging")));
    }
}

TEST_F(DataStoreTest, AFullOrReadOnlyDiskStillOpens) {
    using Left = Support::FullFolder::Left;
    const struct {
        const char* what;
        Left left;
        bool leftovers;
    } cases[] = {
        {"no file entry free, no staging folder yet", Left::NoEntry, false},
        {"read-only, with what a killed run left", Left::ReadOnly, true},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        Device::Current().persistentDataPath = Path(std::string("data-") + (each.leftovers ? "a" : "b"));
        Files::CreateFolder(DataStore::Root() + "/Tessary");
        // Leftovers and folders have to be made before the disk is filled or sealed, as nothing
        // can be written afterwards.
        if (each.leftovers) Files::Write(DataStore::Root() + "/staging/big.kelbund.1.admitted", "half");
        const Support::FullFolder full(DataStore::Root(), 0, each.left);
        if (!full.IsFull()) GTEST_SKIP() << "a full disk needs the right to mount";
        // Opening can neither sweep nor create staging here and must tolerate that; the failure
        // surfaces at the first write instead, as an `Error`.
        EXPECT_NO_THROW(DataStore::Open());
        EXPECT_THROW(DataStore::Write(DataStore::Root() + "/Tessary/files.txt", "listed"), Error);
    }
}

TEST_F(DataStoreTest, EveryPartialOrStagedFileOfTheDataFolderIsInStaging) {
    const std::string target = Path("data/Tessary/res/far/wood.kelbund");
    // The writer is handed back unfinished, so its file is still partial while the caller holds
    // it.
    const auto writing = [](std::shared_ptr<Files::Writer> writer) {
        writer->Append("half");
        return writer;
    };
    const struct {
        const char* road;
        // The partial download has no owner: its comma expression writes the file and returns
        // null.
        std::function<std::shared_ptr<void>()> leave;  ///< Leaves a partial file, and what keeps it alive.
    } roads[] = {
        {"a write", [&] { return writing(std::make_shared<DataStore::Writer>(target)); }},
        {"an engine module's write", [&] { return writing(std::make_shared<Files::Writer>(Path("data/prefs.json"))); }},
        {"an admitted body", [&] { return Admitting(Path("data/Tessary/remoteFiles.txt")); }},
        {"a partial download", [&] { return (Files::Write(DataStore::PartialOf(target), "half"), nullptr); }},
    };
    // Has to come before the roads, because a plain `Files::Writer`, which is no part of the
    // store, must also put its partial file into staging.
    DataStore::Open();
    for (const auto& each : roads) {
        SCOPED_TRACE(each.road);
        const std::shared_ptr<void> alive = each.leave();
        // Exactly one file in staging and none outside shows that the road wrote something, and
        // only there.
        EXPECT_THAT(Files::ListRecursively(DataStore::Staging()), SizeIs(1));
        EXPECT_THAT(Outside(), IsEmpty());
        // Takes away the folder itself, so the next road also has to cope with a missing staging
        // folder. The store was opened already and is not opened again.
        Files::Remove(DataStore::Staging());
    }
    EXPECT_EQ(DataStore::PartialOf(target), DataStore::PartialOf(target)) << "A transfer resumes its own.";
    // Both targets end in `wood.kelbund`, so the partial's name must depend on the whole path;
    // otherwise two transfers would append to one file.
    EXPECT_NE(DataStore::PartialOf(target), DataStore::PartialOf(Path("data/Tessary/res/near/wood.kelbund")));
    // A file outside the data folder keeps its temporaries beside it.
    EXPECT_EQ(DataStore::PartialOf(Path("elsewhere/wood.kelbund")), Path("elsewhere/wood.kelbund.temp"));
}

TEST_F(DataStoreTest, AStagedFileTakesItsNameWhole) {
    // The folders `new/folder` do not exist yet; the move has to create them.
    const std::string target = Path("data/Tessary/new/folder/remoteFiles.txt");
    const std::string staged = DataStore::Stage(target, "admitted");
    DataStore::Write(staged, "res/res|0|0\n");
    DataStore::Move(staged, target);
    EXPECT_EQ(Files::Read(target), "res/res|0|0\n");
    EXPECT_THAT(Files::ListRecursively(DataStore::Staging()), IsEmpty());

    // Written unflushed, as a transfer appends: the move flushes it first.
    const std::string partial = DataStore::PartialOf(target);
    std::FILE* file = DataStore::OpenStaged(partial, "ab");
    ASSERT_TRUE(file);
    std::fputs("more", file);
    std::fclose(file);
    // The target exists by now with the list from above. The move replaces it, so the content is
    // "more" and not the two joined.
    DataStore::Move(partial, target);
    EXPECT_EQ(Files::Read(target), "more");
}

TEST_F(DataStoreTest, AnUnpackingThatFailsNamesNoneOfItsFiles) {
    WriteFile("data/Tessary/Scripts/a.lua", "old a");
    const auto archive =
        Zip::Reader::FromBytes(Zip::Pack({{"a.lua", "new a"}, {"b.lua", "new b"}, {"c.lua", "new c"}}));
    // The callback raises at the second of three entries. By then `a.lua` has been reported, yet
    // the old `a.lua` must stay and `b.lua` must not appear: names are given only after every
    // entry has been unpacked.
    int reported = 0;
    EXPECT_RAISES(DataStore::Unpack(archive, Path("data/Tessary/Scripts"),
                                    [&](const Zip::Entry&) {
                                        if (++reported == 2) throw Error("the disk failed");
                                    }),
                  "the disk failed");
    EXPECT_THAT(Files::ListRecursively(Path("data/Tessary/Scripts")), ElementsAre("a.lua"));
    EXPECT_EQ(Files::Read(Path("data/Tessary/Scripts/a.lua")), "old a");
    EXPECT_THAT(Files::ListRecursively(DataStore::Staging()), IsEmpty());

    // The same reader serves a second unpacking, which now replaces `a.lua` and adds the other
    // two.
    DataStore::Unpack(archive, Path("data/Tessary/Scripts"), [](const Zip::Entry&) {});
    EXPECT_THAT(Files::ListRecursively(Path("data/Tessary/Scripts")), ElementsAre("a.lua", "b.lua", "c.lua"));
    EXPECT_EQ(Files::Read(Path("data/Tessary/Scripts/c.lua")), "new c");
}

}  // namespace
