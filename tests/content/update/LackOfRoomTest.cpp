// Every road that stores a download, on a full disk and on one that cannot be written.

#include "Fixtures.h"
#include "content/downloads/MultiDownMgr.h"
#include "content/dynamic/AssetMgr.h"
#include "content/update/UpdateManager.h"
#include "core/config/AppConst.h"
#include "core/framework/BaseBehaviour.h"
#include "core/util/Util.h"
#include "engine/base/Files.h"
#include "engine/base/Md5.h"
#include "engine/base/Text.h"
#include "pack/Settings.h"
#include "support/FullFolder.h"
#include "support/LocalServices.h"
#include "support/game/GameTest.h"
#include "support/game/PackedContent.h"

using namespace Engine;
using namespace testing;
using namespace Fixtures;
using Velmor::Utility::Util;

namespace {

/// What a road has answered.
struct Answers {
    // Counts and not flags, so that a road answering twice is noticed.
    int stored = 0;
    int failed = 0;
};

// One way of downloading and storing a file, put behind a common pair of callbacks so that the
// same tests can run over all of them.
struct Road {
    const char* what;
    // Null for the picture, whose name is derived in `FileOf`.
    const char* file;  ///< That it stores in the data folder.
    /// Starts it; `failed` is null for a road that never fails.
    std::function<void(Engine::Action stored, Engine::Action failed)> start;
    // False for the roads that ignore `failed` and keep trying.
    bool mayFail = true;
};

struct LackOfRoomTest : Support::GameTest {
    LackOfRoomTest() {
        std::map<std::string, std::string> files = Screens();
        files["pack.json"] = R"({"serverOnly": ["DynamicRes/Far/", "DynamicRes/Fairy/"]})";
        for (const char* name : {"Cart", "Face", "Bag", "Pot", "Jar"})
            files[fmt::format("DynamicRes/Far/{}.template.json", name)] = "{}";
        files["DynamicRes/Fairy/Shop.ui.json"] = "{}";
        PackContent(*this, files);
        Files::Write(Path("server/" + Pack::Settings().DynamicFolder() + "picture.png"), Support::Png(5, 5));
        Spawn(R"({"name": "UICanvas", "tag": "UICanvas", "components": [{"type": "Canvas"}]})");
        // Has to be set before `AssetMgr::Init`, so that the lists come from the local server.
        AppConst::ResUrlFront = services.web.Url(AppConst::ResUrlPath);
        AssetMgr::Init(nullptr, nullptr);
        // Waits until both file counts have been logged. The match is on the start of the line
        // because the second text contains the first; a search anywhere in the line would take the
        // second for both.
        const auto hasLine = [&](const char* start) { return Value(Lines(), Contains(StartsWith(start))); };
        EXPECT_TRUE(StepUntil([&] { return hasLine("动态文件总数") && hasLine("本地动态文件总数"); }));
    }

    // Static because the test names are made from it before any fixture exists. For that reason
    // the addresses are put together inside `start`, when `AssetMgr::WebUrl` has been set, and not
    // while the list is built.
    static std::vector<Road> Roads() {
        const auto listed = [](const char* name) { return AssetMgr::WebUrl + name; };
        return {
            {"a raw download", "far@cart.kelbund",
             [=](Engine::Action stored, Engine::Action failed) {
                 LoaderBytesVO::DownLoad(
                     listed("far@cart.kelbund"), "far@cart.kelbund", [=](AssetMgr::Job) { stored(); },
                     [=](AssetMgr::Job) { failed(); });
             }},
            {"a dynamic load", "far@face.kelbund",
             [](Engine::Action stored, Engine::Action failed) {
                 // The callback can come without an asset, which counts as a failure here.
                 AssetMgr::LoadAssetBundle(
                     "Far/Face", [=](AssetMgr::Job job) { job && job->asset ? stored() : failed(); }, nullptr, {},
                     [=](AssetMgr::Job) { failed(); });
             }},
            {"a UI package in play", "fairy@shop.kelbund",
             [](Engine::Action stored, Engine::Action failed) {
                 AssetMgr::LoadAssetBundle(
                     "Fairy/Shop", [=](AssetMgr::Job) { stored(); }, nullptr, {}, [=](AssetMgr::Job) { failed(); },
                     false);
             }},
            {"a background download", "far@bag.kelbund",
             [](Engine::Action stored, Engine::Action failed) {
                 AssetMgr::DownloadBackRes("Far/Bag", stored, failed);
             }},
            {"a picture", nullptr,
             [=](Engine::Action stored, Engine::Action failed) {
                 // This road has one callback for both outcomes, told apart by the text of the
                 // answer.
                 AssetMgr::HttpDownload(listed("picture.png"), "cmd", [=](std::string, const std::string& answer) {
                     Text::Contains(answer, R"("success":true)") ? stored() : failed();
                 });
             }},
            {"the bundle queue", "far@pot.kelbund",
             [=](Engine::Action stored, Engine::Action) {
                 MultiDownMgr::Instance().CsRequest(listed("far@pot.kelbund"), AssetMgr::DataPath() + "far@pot.kelbund",
                                                    DownLevel::High, stored);
             },
             false},
            {"a bounded listed file", "far@jar.kelbund",
             [=](Engine::Action stored, Engine::Action) {
                 BaseBehaviour::StartCoroutine(BaseBehaviour::updateMgr()->DownloadListedFile(
                     listed("far@jar.kelbund"), AssetMgr::DataPath() + "far@jar.kelbund", 10, 0, {}, BodyKind::Bundle,
                     stored));
             },
             false},
        };
    }

    static std::string FileOf(const Road& road) {
        // A picture is stored under the MD5 of its full address, without an extension.
        return AssetMgr::DataPath() + (road.file ? road.file : Md5::Hex(AssetMgr::WebUrl + "picture.png"));
    }

    static std::string Title() { return Label("NetErrorPanel/prefab/2/Image/Image/Text"); }

    Support::LocalServices services{*this};
};

/// One road of `Roads()`.
struct OneRoad : LackOfRoomTest, WithParamInterface<int> {
    // Initialised after the base class, so the services and `AssetMgr` are ready by then.
    Road road = Roads().at(static_cast<std::size_t>(GetParam()));
    // Shared with the callbacks, which hold it by value: an answer that comes after the test
    // object is gone still has a place to be counted.
    std::shared_ptr<Answers> answers = std::make_shared<Answers>();

    void Start() {
        road.start([answers = answers] { ++answers->stored; }, [answers = answers] { ++answers->failed; });
    }
};

// The range covers 0 to 6, one for each of the seven roads. A road added to `Roads()` is run only
// if the upper bound is raised too; a bound too high makes `at` throw.
INSTANTIATE_TEST_SUITE_P(, OneRoad, Range(0, 7), [](const TestParamInfo<int>& info) {
    std::string name = LackOfRoomTest::Roads().at(static_cast<std::size_t>(info.param)).what;
    // Test names may not contain spaces: "a raw download" becomes "arawdownload".
    std::erase(name, ' ');
    return name;
});

TEST_P(OneRoad, WaitsForRoomBehindTheOneDialogAndAnswersOnceItIsFreed) {
    {
        Support::FullFolder full(Path("data"), 0);
        // Without the right to mount, the folder is not really full and the test would prove
        // nothing.
        if (!full.IsFull()) GTEST_SKIP() << "a full disk needs the right to mount";
        Start();
        ASSERT_TRUE(StepUntil([] { return Dialog(); }, 60));
        EXPECT_EQ(Title(), "No room left");
        EXPECT_THAT(Label("NetErrorPanel/prefab/2/Image/Text"), HasSubstr("no room left on this device"));
        // While the disk stays full the road may give neither answer, and no file may appear under
        // the final name.
        StepSeconds(10);
        EXPECT_EQ(answers->stored, 0);
        EXPECT_EQ(answers->failed, 0);
        EXPECT_FALSE(Files::Exists(FileOf(road)));

        // Without the button.
        full.Free();
        ASSERT_TRUE(StepUntil([&] { return answers->stored > 0; }, 60));
        EXPECT_TRUE(Files::Exists(FileOf(road)));
        // The dialog has to close by itself, since nobody pressed its button.
        EXPECT_EQ(Dialog(), nullptr);
    }
    EXPECT_EQ(answers->stored, 1);
    EXPECT_EQ(answers->failed, 0);
    // At least one error was logged, and none for any reason but the lack of room.
    EXPECT_THAT(TakeErrors(), AllOf(Not(IsEmpty()), Each(HasSubstr("No space left on device"))));
}

TEST_P(OneRoad, FailsWhenTheWriteFailsForAnotherReasonAndNeverSucceeds) {
    if (!road.mayFail) GTEST_SKIP() << "it never gives up";
    {
        // A read-only disk will not get better by waiting, so the road must report failure and
        // open no dialog.
        Support::FullFolder sealed(Path("data"), 0, Support::FullFolder::Left::ReadOnly);
        if (!sealed.IsFull()) GTEST_SKIP() << "a sealed disk needs the right to mount";
        Start();
        // Ends on either answer, so that a wrong success is caught by the next check and not by
        // running out of steps.
        ASSERT_TRUE(StepUntil([&] { return answers->failed > 0 || answers->stored > 0; }, 120));
        EXPECT_EQ(answers->stored, 0);
        EXPECT_EQ(Dialog(), nullptr);
    }
    EXPECT_FALSE(Files::Exists(FileOf(road)));
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("Read-only file system")));
}

TEST_F(LackOfRoomTest, TheButtonHasEveryWaitingRoadTryAgainAtOnce) {
    // All roads count into this one object.
    const auto answers = std::make_shared<Answers>();
    Support::FullFolder full(Path("data"), 0);
    if (!full.IsFull()) GTEST_SKIP() << "a full disk needs the right to mount";
    for (const Road& road : Roads()) road.start([=] { ++answers->stored; }, [=] { ++answers->failed; });
    ASSERT_TRUE(StepUntil([] { return Dialog(); }, 60));
    // The dialog opens for the first road that lacks room; the others get time to reach the same
    // wait before the button is pressed.
    StepSeconds(5);
    PressButton();
    // They try again, and lack room again: one dialog says so.
    ASSERT_TRUE(StepUntil([] { return Dialog(); }, 10));
    EXPECT_EQ(Title(), "No room left");
    EXPECT_EQ(answers->stored, 0);

    full.Free();
    // No step may come between freeing and pressing: waiting roads also go on by themselves once
    // there is room, which closes the dialog that `PressButton` requires.
    PressButton();
    // One success for each road, seven in all, with no failure among them.
    ASSERT_TRUE(StepUntil([&] { return answers->stored == std::ssize(Roads()); }, 60));
    EXPECT_EQ(answers->failed, 0);
    EXPECT_EQ(Dialog(), nullptr);
    // The errors of the tries without room are expected, so they are taken and not looked at.
    TakeErrors();
}

}  // namespace
