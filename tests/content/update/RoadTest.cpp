// The whole start-up chain, on packed content and the real services.

#include <csignal>

#include <sys/resource.h>

#include "Fixtures.h"
#include "content/update/UpdateManager.h"
#include "core/config/AppConst.h"
#include "core/config/Deployment.h"
#include "core/startup/GameManager.h"
#include "core/util/Util.h"
#include "engine/base/Clock.h"
#include "engine/base/Device.h"
#include "engine/base/Files.h"
#include "engine/base/Preferences.h"
#include "engine/base/Text.h"
#include "engine/base/Zip.h"
#include "pack/Settings.h"
#include "platform/bridge/GameSDK.h"
#include "support/FullFolder.h"
#include "support/LocalServices.h"
#include "support/game/GameTest.h"
#include "support/game/PackedContent.h"

using namespace Engine;
using namespace testing;
using namespace Fixtures;
using namespace Velmor::Manager;
using Services::Fault;
using Velmor::Utility::Util;

namespace {

// Each test packs content into a package and a server folder, runs the game's start-up against
// local services and checks what ends up on disk, in the log and in the analytics events. A test
// edits the source files or the served ones, calls Start, or Begin followed by its own waits, and
// then compares the data folder. The data folder and the preferences outlive a start, so a second
// Start within one test behaves like a relaunch of an installed game. Requests and host calls are
// forgotten at each Begin, while log lines pile up over a whole test.
constexpr int deviceIdAction = 10, commonQueryAction = 59, analyticsAction = 70;
constexpr const char* switchPath = "/game/mobile/stat/gameUnifySwitch";
constexpr const char* gatewayPath = "/custom/Kavv/myCfg";

// The constructor leaves the content packed and the SDK running but starts nothing, so a test can
// still change sources, switches or faults before its first Begin. As a baseline the package holds
// 1.21.001 and the server offers 1.21.002.
struct RoadTest : Support::GameTest {
    RoadTest() {
        // The deployment, the server type and the canvas come before Repack and Run.
        Deployment::Load(Path("deployment.json"));
        AppConst::gameResServerType = GameResServerType::Android;
        Spawn(R"({"name": "UICanvas", "tag": "UICanvas", "components": [{"type": "Canvas"}]})");
        // The flag is what Finish waits for: it turns true when the chain reports its scripts
        // started, and Begin resets it.
        Chain().scriptsStarted.Add([this] { started = true; });

        sources["Resources/GameSettings.asset.json"] =
            R"({"type": "GameSettings", "logMode": true, "GameFrameRate": 45})";
        sources["Resources/Shaders/OutlineCustom.glsl"] = "/*{}*/";
        for (const std::string name : {"ImageGray", "ImageGrayEx", "Bloom", "Mobile-Scene", "Mobile-Scene-Alpha"})
            sources["Bundles/Shaders/" + name + ".glsl"] = "/*{}*/";
        sources["Bundles/Fonts.txt"] = "";
        // This is the smallest Main that the start-up can finish with: Initialize must call done,
        // and OnInitOK prints what Edition returns. The package's copy says 'shipped' and the
        // patch's says 'patched', so the printed word tells whether the patch was in place before
        // the scripts were loaded.
        sources["Scripts/Main.lua"] = R"(Main = { OnUpdate = function() end, OnLateUpdate = function() end,
            Initialize = function(done) done() end, OnInitOK = function() print(require "Edition") end })";
        sources["Scripts/Edition.lua"] = "return 'shipped'";
        sources["Updates/Scripts/Edition.lua"] = "return 'patched'";
        // Patched texts begin with "newer", so a test can tell a text of the patch from one of the
        // package by its first word.
        sources["Updates/Tables/Language_ENTable.json"] = Texts("Language_ENTable", "newer");
        Repack();
        SDK::Scripts::App::GameSDK::Run();
    }

    static GameManager& Chain() { return *BaseBehaviour::gameMgr(); }
    // Packs the sources as they now stand. A changed script or patch file raises the server's
    // version by one, for example from 1.21.002 to 1.21.003; packing unchanged sources leaves
    // nothing to update.
    void Repack() { PackContent(*this, sources); }

    // Starts the chain without waiting for it. The flag, the host's calls and the web requests are
    // emptied first, so that Events and Requests describe this start alone; whoever needs an
    // earlier list must copy it before.
    void Begin() {
        started = false;
        host->calls.clear();
        services.web.ForgetRequests();
        Chain().Initialize();
        Chain().StopIntervalReport();
    }

    /// As a player would: pressing the button of any dialog.
    bool Finish(double seconds = 600) {
        // The dialog is looked for at every step, as a start may raise several in turn. A test
        // that wants to see a dialog stand, or go away by itself, has to wait with StepUntil
        // instead.
        return StepUntil(
            [&] {
                if (Dialog()) PressButton();
                return started;
            },
            seconds);
    }

    // The comma runs Begin first and returns the result of Finish, so false means that the scripts
    // did not start in time.
    bool Start() { return Begin(), Finish(); }
    // Waits for an event by its beginning, because some carry a URL or a version at the end. It
    // presses no button, so a start that is held up by a dialog stays there.
    bool AwaitEvent(const std::string& text) {
        return StepUntil([&] { return Value(Events(), Contains(StartsWith(text))); }, 600);
    }

    // Picks the analytics calls of the start-up and keeps what follows the last bar:
    // "x|30000|热更新完毕" becomes "热更新完毕". The order of sending is kept, which ElementsAre relies on.
    std::vector<std::string> Events() const {
        std::vector<std::string> events;
        for (const std::string& line : host->Actions(analyticsAction))
            if (Text::Contains(line, "|30000|")) events.push_back(line.substr(line.rfind('|') + 1));
        return events;
    }

    // A missing file reads as "(none)", which keeps it apart from an empty one and lets a test
    // compare without checking first.
    static std::string Data(const std::string& name) {
        return Files::Exists(Util::DataPath() + name) ? Files::Read(Util::DataPath() + name) : "(none)";
    }

    // A snapshot for comparing two installations: scripts, tables, the version and the stored
    // configuration version, each with its content. Archives are included so that a leftover one
    // shows up as a difference.
    static std::map<std::string, std::string> Installed() {
        std::map<std::string, std::string> files{{"(configuration)", Preferences::GetString("CfgUpdateVersion")}};
        for (const std::string& name : Files::ListRecursively(Util::DataPath()))
            if (name.starts_with("Scripts") || name.starts_with("Tables") || name.ends_with(".zip") ||
                name == "version.txt")
                files[name] = Data(name);
        return files;
    }

    // Overwrites one file in the server's patch folder, leaving the rest of what was packed as it
    // is.
    void Serve(const std::string& name, std::string_view bytes) const {
        WriteFile("server/" + Pack::Settings().PatchFolder() + name, bytes);
    }

    void Answer(const char* path, const std::string& body) {
        // The body is captured by value, since the route is called long after this function has
        // returned.
        services.web.Route(path, [body](const Services::Request&) { return Services::Reply::Json(body); });
    }

    Support::LocalServices services{*this};
    std::map<std::string, std::string> sources = Screens();
    bool started = false;
};

// Three starts share one data folder: an empty one, one with nothing new, and one after a script
// and a table have changed.
TEST_F(RoadTest, AFirstStartInstallsEverythingASecondNothingAndARepackWhatChanged) {
    Preferences::SetInt("older", 1);
    ASSERT_TRUE(Start());
    // The URL ends in a changing value after "?v=", so only the host's beginning and the file part
    // are matched.
    const auto fetched = [](const char* file) {
        return AllOf(StartsWith("链接内容获取成功:https://res.home."), HasSubstr(file));
    };
    // ElementsAre demands this exact sequence, so a stage that is added, dropped or moved in the
    // start-up shows up here.
    EXPECT_THAT(
        Events(),
        ElementsAre("进入前的间隔上报", "包内外版本读取", "检测是否需要重新解资源", "重新解包内资源", "解完包内资源",
                    "版本读取开始", fetched("/Android121/Patchs/version.txt?v="), "读取到的版本:1.01.001-1.21.002",
                    "版本读取完成开始比对", "计算更新资源数", "计算更新资源数完毕", "获取补丁文件列表", "lua及配置更新",
                    fetched("/Patchs/patchs_1_21.txt?v="), "获取patch文件完成", "下载patch文件完成",
                    "lua及配置更新完毕", "热更新完毕", "开始cdn配置更新", "cdn配置更新完毕", "素材资源开始加载",
                    "素材资源加载完毕", "字体库加载完毕", "初始化LuaMain", "初始化LuaMain完成"));
    EXPECT_THAT(Lines(), Contains(EndsWith("patched")));
    EXPECT_EQ(Eval<std::string>("BaseBehaviour.tableMgr:GetEnglishTextByCode(1)"), "newer 1");
    EXPECT_EQ(Data("version.txt"), "1.21.002");
    // The archives that were downloaded must be gone once their contents are installed.
    EXPECT_THAT(Installed(), Each(Key(Not(EndsWith(".zip")))));
    // The first start drops preferences left from before it.
    EXPECT_FALSE(Preferences::HasKey("older"));
    EXPECT_EQ(Clock::GetTargetFrameRate(), 45);
    // The gateway gets the version that the patch has just brought, without its dots: 1.21.002 is
    // sent as 121002. It shows that the configuration is asked for after the patches.
    EXPECT_EQ(services.web.Requests(gatewayPath).at(0).query.Get("version"), "121002");

    // The second start makes a second Lua state, under a reference into the first.
    const auto kept = Lua("return function() return 7 end").front().As<Script::Function>();
    Repack();
    ASSERT_TRUE(Start());
    EXPECT_THAT(Events(), IsSupersetOf({"不解包内资源", "版本不需要检测热更"}));
    EXPECT_THAT(services.web.Requests(".zip"), IsEmpty());
    // The function belongs to the first Lua state, so that state has to live on for as long as
    // something refers to it.
    EXPECT_EQ(kept.Call<int>(), 7);

    sources["Scripts/Added.lua"] = "added";
    sources["Tables/LanguageTable.json"] = Texts("LanguageTable", "edited");
    Repack();
    ASSERT_TRUE(Start());
    EXPECT_EQ(Data("version.txt"), "1.21.003");
    EXPECT_EQ(Data("Scripts/Added.lua"), "added");
    // The packer turns a .json table into a .bytes one, hence the other name.
    EXPECT_THAT(Data("Tables/LanguageTable.bytes"), HasSubstr("edited"));
}

// Damages an installed bundle and checks where the next start takes the replacement from. A cut
// package leaves it to the server; a whole one gives its own copy unless that copy cannot be
// opened either.
TEST_F(RoadTest, ABundleDamagedOnDiskStopsNoStartWhileThePackageOrTheServerHasItsCopy) {
    const std::string takenBack = "res in the data folder does not open, and is taken back from the package",
                      fetched = "res in the data folder does not open, and is fetched again",
                      shippedUnusable =
                          "res in the data folder does not open, and the package's copy does not open "
                          "either, so it is fetched again";
    const struct {
        const char* what;
        bool cut;
        bool shippedUnreadable;  ///< In the start that finds the damage.
    } cases[] = {
        {"a cut package fetches it", true, false},
        {"a whole package gives its copy", false, false},
        {"a whole package whose copy cannot be read leaves it to the server", false, true},
    };
    for (const auto& [what, cut, shippedUnreadable] : cases) {
        SCOPED_TRACE(what);
        AppConst::bDoCutFirstPackage = cut;
        // Without the data folder each case begins as a first start, so nothing carries over from
        // the case before.
        Files::Remove(Util::DataPath());
        ASSERT_TRUE(Start());
        const std::string served = Data("res/res"), shipped = Util::AppContentPath() + "res/res";
        std::string damaged = served;
        // Sixteen bytes in the middle are inverted and the length stays the same, so the size
        // alone cannot give the damage away.
        for (std::size_t i = damaged.size() / 2; i < damaged.size() / 2 + 16; ++i)
            damaged[i] = static_cast<char>(~damaged[i]);
        Files::Write(Util::DataPath() + "res/res", damaged);
        // Warnings pile up over the cases, so those logged so far are counted here and cut off by
        // the lambda below.
        const std::size_t before = Lines(LogKind::Warning).size();
        const auto warnings = [&] {
            std::vector<std::string> since = Lines(LogKind::Warning);
            since.erase(since.begin(), since.begin() + static_cast<std::ptrdiff_t>(before));
            return since;
        };

        if (shippedUnreadable) {
            // A folder under the bundle's name makes the shipped copy exist and yet be unreadable.
            // The real file is kept aside and put back before the checks, as the next start and
            // the next case need it.
            Files::Move(shipped, shipped + ".aside");
            Files::CreateFolder(shipped);
        }
        ASSERT_TRUE(Start());
        if (shippedUnreadable) {
            Files::Remove(shipped);
            Files::Move(shipped + ".aside", shipped);
        }
        EXPECT_EQ(Data("res/res"), served);
        EXPECT_THAT(Data("files.txt"), HasSubstr("res/res|"));
        EXPECT_THAT(warnings(), Contains(cut ? fetched : shippedUnreadable ? shippedUnusable : takenBack));
        // The server is left alone in one case of the three, the whole package with a readable
        // copy: there !cut && !shippedUnreadable is true and no request is expected.
        EXPECT_EQ(services.web.Requests("res/res").empty(), !cut && !shippedUnreadable);
        // One more start shows that the repair lasts: the bundle now opens, so it is not asked for
        // again.
        ASSERT_TRUE(Start());
        EXPECT_THAT(services.web.Requests("res/res"), IsEmpty());
        TakeErrors();
    }
}

// Puts a folder where each of the start-up's own records should be a file.
TEST_F(RoadTest, AListOrAVersionThatIsNoFileIsRepairedAndStopsNoStart) {
    for (const char* name : {"remoteFiles.txt", "packageVersion.txt", "version.txt", "files.txt"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(Start());
        const std::string file = Util::DataPath() + name;
        Files::Remove(file);
        // The inner folder makes it a folder that is not empty, which a plain removal of a file or
        // an empty folder would not clear. The second start afterwards has to read what the first
        // one wrote.
        Files::CreateFolder(file + "/inside");
        ASSERT_TRUE(Start());
        EXPECT_TRUE(Files::Exists(file));
        ASSERT_TRUE(Start());
        TakeErrors();
    }
}

struct ReleaseFolder : RoadTest, WithParamInterface<std::pair<std::string, std::string>> {};

// Packer and game each work out the release folder from the version, and they have to agree. The
// first check looks at what the packer wrote, the last at what the game asked for.
TEST_P(ReleaseFolder, IsWhereThePackerPutsTheContentAndTheGameAsksForIt) {
    const auto [version, folder] = GetParam();
    // The doubled braces are fmt's way to write single ones, giving {"version": "1.22.007"} for
    // the second case.
    sources["pack.json"] = fmt::format(R"({{"version": "{}"}})", version);
    Repack();
    EXPECT_TRUE(
        Files::Exists(Path(fmt::format("server/{}{}/Patchs/version.txt", AppConst::ResUrlPath.substr(1), folder))));
    ASSERT_TRUE(Start()) << version;
    std::vector<std::string> paths;
    for (const Services::Request& request : services.web.Requests()) paths.push_back(request.path);
    const std::string inFolder = fmt::format("/{}/", folder);
    // At least one request must go to the folder's version.txt, and a request that names a release
    // folder must name this one; requests to other places may be anything.
    EXPECT_THAT(paths, AllOf(Contains(EndsWith(inFolder + "Patchs/version.txt")),
                             Each(AnyOf(Not(ContainsRegex("/Android[0-9]")), HasSubstr(inFolder)))));
}

// 1.21.001 and 1.22.007 lead to a folder made from their first two numbers. 1.024.007 and 2.3.4 do
// not, and both end in Android121.
INSTANTIATE_TEST_SUITE_P(, ReleaseFolder,
                         Values(std::pair<std::string, std::string>("1.21.001", "Android121"),
                                std::pair<std::string, std::string>("1.22.007", "Android122"),
                                std::pair<std::string, std::string>("1.024.007", "Android121"),
                                std::pair<std::string, std::string>("2.3.4", "Android121")));

TEST_F(RoadTest, AServersListInUpperCaseCountsNoFileToUpdate) {
    ASSERT_TRUE(Start());
    std::string upper;
    for (const std::string& line : Text::Split(Data("remoteFiles.txt"), "\n")) {
        const auto fields = Text::Split(line, "|");
        // Only the second of the three fields, the digest, is raised to upper case. The list then
        // differs as text and is stored as served, yet the count of files to update must stay 0,
        // so digests have to be compared without regard to case.
        if (fields.size() == 3) upper += fmt::format("{}|{}|{}\n", fields[0], Text::ToUpper(fields[1]), fields[2]);
    }
    Serve("remoteFiles.txt", upper);
    ASSERT_TRUE(Start());
    EXPECT_EQ(Data("remoteFiles.txt"), upper);
    EXPECT_EQ(BaseBehaviour::updateMgr()->updateResCount, 0);
}

// In debug mode on the desktop the extraction, the version check and the patches are skipped, as
// the short event list shows. The scripts still print 'patched', so the package is read with its
// updates applied.
TEST_F(RoadTest, DebugModeReadsThePackageInPlace) {
    sources["Resources/GameSettings.asset.json"] = R"({"type": "GameSettings", "logMode": true, "debugMode": true})";
    Repack();
    Device::Current().platform = Platform::Desktop;
    ASSERT_TRUE(Start());
    EXPECT_THAT(Events(), ElementsAre("进入前的间隔上报", "cdn配置更新完毕", "素材资源开始加载", "素材资源加载完毕",
                                      "字体库加载完毕", "初始化LuaMain", "初始化LuaMain完成"));
    EXPECT_THAT(Lines(), Contains(EndsWith("patched")));
    EXPECT_EQ(Eval<std::string>("BaseBehaviour.tableMgr:GetDeTextByCode(2)"), "DE 2");
}

// The range is the oldest version that may play and the newest on offer. An installed version
// inside or above it may start; one below its lower end may not.
TEST_F(RoadTest, TheServersRangeDecidesWhatBecomesOfTheInstalledVersion) {
    ASSERT_TRUE(Start());
    const struct {
        // The stored version changes in one case: 1.21.005 under an upper end of 1.21.007 moves
        // up, and the text is stored as it came, line break included. 1.21.009 is above its range
        // and stays, and a text that is no range changes nothing.
        const char *installed, *range, *stored;
    } cases[] = {
        {"1.21.009", "1.21.001-1.21.007", "1.21.009"},     {"1.21.005", "1.21.001-1.22.000", "1.21.005"},
        {"1.21.005", "1.21.001-1.21.007\n", "1.21.007\n"},  // The list has nothing newer.
        {"2.01.001", "1.21.001-2.01.001", "2.01.001"},     {"1.21.001", "service-unavailable", "1.21.001"},
    };
    for (const auto& [installed, range, stored] : cases) {
        WriteData("version.txt", installed);
        Serve("version.txt", range);
        ASSERT_TRUE(Start()) << range;
        EXPECT_EQ(Data("version.txt"), stored);
        EXPECT_THAT(services.web.Requests("lua_"), IsEmpty());
    }
    // These belong to the last case, as Begin has emptied the earlier ones. The unreadable text is
    // asked for four times in all, then the start goes on with a built-in range.
    EXPECT_THAT(Events(), IsSupersetOf({"版本文件获取超时,跳过更新", "读取到的版本:1.01.001-1.10.001"}));
    EXPECT_THAT(services.web.Requests("/version.txt"), SizeIs(4));

    // Now 1.21.001 lies below 1.22.001. Finish presses whatever dialog there is and still has to
    // run out of time, so no button leads past the tip.
    Serve("version.txt", "1.22.001-1.22.004");
    Begin();
    ASSERT_TRUE(AwaitEvent("版本过老不给进游戏"));
    EXPECT_FALSE(Finish(5));
    EXPECT_EQ(Label("PreloadTipPanel/prefab/2/Image/Text"), "newer old");
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("版本太老")));
}

// "1.21" has too few parts to be a version, and for 1.30.001 no folder was packed. Both must end
// at the Android121 address, keep the package's version as the installed one and still start.
TEST_F(RoadTest, AReleaseThatIsUnreadableOrNotServedFallsBackAndFetchesNoBundle) {
    for (const char* release : {"1.21", "1.30.001"}) {
        Files::Write(Util::AppContentPath() + "version.txt", release);
        ASSERT_TRUE(Start()) << release;
        EXPECT_THAT(AppConst::ResUrl, EndsWith("/Android121/")) << release;
        EXPECT_EQ(AppConst::PatchUrl, AppConst::ResUrl + "Patchs/");
        EXPECT_EQ(Data("version.txt"), release);
        EXPECT_THAT(services.web.Requests(".kelbund"), IsEmpty()) << release;
    }
}

// The script fails while Main is being loaded, so the last event is that of the fonts and the one
// for Main's initialising must not appear. The error has to be logged exactly once.
TEST_F(RoadTest, AnErrorThatEndsTheStartUpTaskIsAnExceptionLine) {
    sources["Scripts/Main.lua"] = "error('broken at load')";
    Repack();
    Begin();
    ASSERT_TRUE(AwaitEvent("字体库加载完毕"));
    EXPECT_FALSE(Finish(5));
    EXPECT_THAT(Lines(LogKind::Exception), ElementsAre(HasSubstr("broken at load")));
    EXPECT_THAT(Events(), Not(Contains("初始化LuaMain")));
    TakeErrors();
}

TEST_F(RoadTest, AnOutageShowsTheTipAndTheDialogAndEndsWhenTheServerIsBack) {
    // The answer stands for something private in a host reply; the last two checks make sure that
    // neither the events nor the log repeat it.
    host->answers[commonQueryAction] = "token=secret";
    services.web.AddFault({.kind = Fault::Refuse});
    Begin();
    std::string screens;
    for (int failures = 1; failures <= 11; ++failures) {
        // One line more than the number of failures is awaited, two at the first look and twelve
        // at the eleventh, and the screen is noted at each.
        ASSERT_TRUE(StepUntil([&] { return Value(Lines(), Contains(StartsWith("获取GM配置=")).Times(failures + 1)); }));
        screens += Dialog() ? 'D' : TipIsShown() ? 't' : '-';
    }
    // The first four looks show nothing, the next five the tip and the tenth the dialog. At the
    // eleventh both are gone though no button was pressed, so the start tries again by itself and
    // begins its count anew.
    EXPECT_EQ(screens, "----tttttD-");

    services.web.ClearFaults();
    ASSERT_TRUE(Finish());
    EXPECT_THAT(Events(), AllOf(Contains(StartsWith("链接内容获取失败:")), Each(Not(HasSubstr("secret")))));
    EXPECT_THAT(Lines(), Each(Not(HasSubstr("secret"))));
}

struct SpoiledRoad : RoadTest, WithParamInterface<Fault::Kind> {};

// Records the requests of a clean first start, then repeats that start once for each of them with
// the first request to its path spoiled. Every run must end with the same files and configuration
// version.
TEST_P(SpoiledRoad, EndsAsAnUndisturbedOneWhicheverRequestIsHit) {
    ASSERT_TRUE(Start());
    const auto undisturbed = Installed();
    const auto requests = services.web.Requests();
    // A short list would let the loop below pass while testing next to nothing.
    ASSERT_THAT(requests, SizeIs(Ge(7)));
    for (const Services::Request& request : requests) {
        const Fault fault{.kind = GetParam(), .path = request.path, .nth = 1, .body = "<!DOCTYPE html><p>Sign in"};
        // A flipped byte is tried on archives alone; the other faults are tried on every request.
        if (fault.kind == Fault::FlipByte && !request.path.ends_with(".zip")) continue;
        services.web.ClearFaults();
        services.web.AddFault(fault);
        Files::Remove(Util::DataPath());
        ASSERT_TRUE(Start()) << request.path;
        EXPECT_EQ(Installed(), undisturbed) << request.path;
        TakeErrors();
    }
}

INSTANTIATE_TEST_SUITE_P(, SpoiledRoad,
                         Values(Fault::Refuse, Fault::Status, Fault::CutShort, Fault::ReplaceBody, Fault::FlipByte));

TEST_F(RoadTest, APageInPlaceOfATextIsReportedAsOneHoweverItBegins) {
    // The last page opens like a valid range and has its markup after 17 + 600 characters, past
    // the 400 that the event quotes. The event then shows the range and 383 spaces, and 1.21.009
    // must still not be taken as the version.
    const std::string pages[] = {"<!doctype html><p>Sign in", "<head><title>Wi-Fi</title></head><body>Sign in</body>",
                                 R"(<?xml version="1.0"?><html><body>Sign in</body></html>)",
                                 "1.21.009-1.21.009" + std::string(600, ' ') + "<!DOCTYPE html><p>Sign in"};
    for (const std::string& page : pages) {
        services.web.ClearFaults();
        services.web.AddFault({.kind = Fault::ReplaceBody, .path = "Patchs/version.txt", .nth = 1, .body = page});
        Files::Remove(Util::DataPath());
        ASSERT_TRUE(Start()) << page;
        EXPECT_THAT(Events(), Contains("读到html页面:" + page.substr(0, 400)));
        EXPECT_EQ(Data("version.txt"), "1.21.002") << page;
    }
}

// One start runs through the whole test and keeps retrying while the list on the server is
// exchanged under it. No list may install anything or raise the version until the mended archive
// arrives.
TEST_F(RoadTest, ABadPatchOrListIsNeverInstalledAndItsVersionNeverStored) {
    const std::string here = services.web.Url("/" + Pack::Settings().PatchFolder());
    Serve("climb_2_1.zip", Zip::Pack({{"../escaped", "x"}}));
    Serve("plain_2_1.zip", Zip::Pack({{"plain", "x"}}));
    // In turn: an address without encryption on another domain, a path on the local disk, a list
    // whose second name has "two" where a number belongs, and an archive with an entry that climbs
    // out of the folder. The third also names a good archive, which must not be installed either,
    // so one bad name spoils the list.
    const std::string lists[] = {
        "http://" + services.web.PlainDomain() + "/" + Pack::Settings().PatchFolder() + "plain_2_1.zip",
        Path("server/" + Pack::Settings().PatchFolder() + "plain_2_1.zip"),
        here + "plain_2_1.zip\n" + here + "lua_two_1.zip",
        here + "climb_2_1.zip",
    };
    // The first bad list has to be there before Begin, or the start could fetch the packer's good
    // one and finish.
    Serve("patchs_1_21.txt", lists[0]);
    Begin();
    for (const std::string& list : lists) {
        Serve("patchs_1_21.txt", list);
        const std::size_t before = Lines(LogKind::Warning).size();
        ASSERT_TRUE(AwaitEvent("lua及配置更新"));
        // Four further warnings show that this list was refused, and more than once, before the
        // next one replaces it.
        ASSERT_TRUE(StepUntil([&] { return Lines(LogKind::Warning).size() > before + 3; }));
        EXPECT_EQ(Data("version.txt"), "1.21.001") << list;
    }
    EXPECT_THAT(TakeErrors(), AllOf(Not(IsEmpty()), Each(HasSubstr("outside the folder"))));
    EXPECT_EQ(Data("../escaped") + Data("plain"), "(none)(none)");

    // The same name now holds a harmless entry. The running start picks it up, so an earlier
    // refusal must not be remembered against the name.
    Serve("climb_2_1.zip", Zip::Pack({{"mended", "x"}}));
    ASSERT_TRUE(Finish());
    EXPECT_EQ(Data("version.txt") + Data("mended"), "1.21.002x");
    TakeErrors();
}

// A limit on the size of a file plays the full disk here, which needs no special rights: the
// script of 200,000 bytes cannot be written under a limit of 100,000.
TEST_F(RoadTest, AFullDiskIsAnErrorAndTheUpdateIsFinishedLater) {
    sources["Updates/Scripts/Large.lua"] = std::string(200'000, '-');
    Repack();
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // The hard limit is kept as it was, since an ordinary process could not raise it again
    // afterwards.
    const rlimit tight{100'000, usual.rlim_max};
    // By default SIGXFSZ ends the process; ignored, it lets the write fail with an error that the
    // game can report.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    Begin();
    const bool failed = StepUntil([&] { return Value(TakeErrors(), Contains(HasSubstr("Large.lua"))); }, 600);
    // The version is read while the limit holds, and the limit is lifted before any assertion, so
    // that a failing one cannot leave it in force.
    const std::string version = Data("version.txt");
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_TRUE(failed);
    EXPECT_EQ(version, "1.21.001");
    ASSERT_TRUE(Finish());
    EXPECT_EQ(Data("Scripts/Large.lua").size(), 200'000);
    EXPECT_EQ(Data("version.txt"), "1.21.003");
}

// An installed game with nothing to fetch must start on a full disk without an error or a stop,
// whether bytes or file entries have run out.
TEST_F(RoadTest, AFullDiskStartsAGameThatNeedsNothingNew) {
    ASSERT_TRUE(Start());
    using Left = Support::FullFolder::Left;
    const struct {
        const char* what;
        std::size_t freeBytes;
        Left left;
    } cases[] = {
        {"no byte free", 0, Left::Bytes},
        {"4 KB free", 4096, Left::Bytes},
        {"16 KB free", 16384, Left::Bytes},
        {"no file entry free", 0, Left::NoEntry},
    };
    for (const auto& [what, freeBytes, left] : cases) {
        SCOPED_TRACE(what);
        const Support::FullFolder full(Path("data"), freeBytes, left);
        // Where the folder cannot be filled the whole test is skipped, not just this case.
        if (!full.IsFull()) GTEST_SKIP() << "a full disk needs the right to mount";
        ASSERT_TRUE(Start());
        EXPECT_THAT(TakeErrors(), IsEmpty());
        EXPECT_EQ(Chain().StartUpStop(), std::nullopt);
    }
}

/// Whether the player presses the dialog's button once room is freed, or the start goes on by itself.
struct FullDiskStart : RoadTest, WithParamInterface<bool> {};

// The cases build on one another: the first installs, the second adds a script and the third
// changes a table, and each meets a full disk at its own stage. The dialog must name the cause,
// hold the start while there is no room and let it go on afterwards.
TEST_P(FullDiskStart, WhereTheStartNeedsRoomSaysSoAndGoesOnOnceRoomIsFreed) {
    const bool pressed = GetParam();
    const struct {
        const char* what;
        const char* source;  ///< Null: the first start, which extracts the package.
    } cases[] = {
        {"a first start", nullptr},
        {"a new patch", "Scripts/Added.lua"},
        {"new tables", "Tables/LanguageTable.json"},
    };
    for (const auto& [what, source] : cases) {
        SCOPED_TRACE(what);
        if (source) {
            // The name of the case goes into the file, so the last checks can tell which case
            // brought it. The script is not run, so its content need not be Lua.
            sources[source] = Texts("LanguageTable", what);
            Repack();
        }
        std::optional<std::string> stop;
        {
            Support::FullFolder full(Path("data"), 0);
            if (!full.IsFull()) GTEST_SKIP() << "a full disk needs the right to mount";
            Begin();
            ASSERT_TRUE(StepUntil([] { return Dialog(); }, 600));
            EXPECT_EQ(Label("NetErrorPanel/prefab/2/Image/Image/Text"), "No room left");
            EXPECT_THAT(Label("NetErrorPanel/prefab/2/Image/Text"), HasSubstr("no room left on this device"));
            stop = Chain().StartUpStop();
            // Five seconds without room: the start must not get past the point where it needs
            // some.
            StepSeconds(5);
            EXPECT_FALSE(started);
            full.Free();
            if (pressed) {
                ASSERT_TRUE(Finish());
            } else {
                // No button is pressed here, so the start has to notice the room by itself and
                // also take its dialog away.
                ASSERT_TRUE(StepUntil([&] { return started; }, 600));
                EXPECT_EQ(Dialog(), nullptr);
            }
        }
        // A script run ends at the first stop, which only the first start of a process can meet.
        if (!source) EXPECT_THAT(stop, Optional(HasSubstr("No space left on device")));
        EXPECT_THAT(TakeErrors(), AllOf(Not(IsEmpty()), Each(HasSubstr("No space left on device"))));
    }
    // The new script raised the version from 1.21.002 to 1.21.003; the changed table did not raise
    // it again, though it was installed.
    EXPECT_EQ(Data("version.txt"), "1.21.003");
    EXPECT_THAT(Data("Scripts/Added.lua"), HasSubstr("a new patch"));
    EXPECT_THAT(Data("Tables/LanguageTable.bytes"), HasSubstr("new tables"));
}

INSTANTIATE_TEST_SUITE_P(, FullDiskStart, Bool(),
                         [](const TestParamInfo<bool>& info) { return info.param ? "ByTheButton" : "ByItself"; });

TEST_F(RoadTest, ABundleThatTheStartFetchesOntoAFullDiskSaysSoAndIsFetchedOnceRoomIsFreed) {
    AppConst::bDoCutFirstPackage = true;
    ASSERT_TRUE(Start());
    // As after a start that had the server's newer list but was ended before the fonts came, which the start needs.
    const std::string list = Data("files.txt");
    ASSERT_THAT(list, HasSubstr("res/fonts.kelbund|"));
    ASSERT_EQ(Data("res/fonts.kelbund"), "(none)");
    // The name and its bar are 18 characters, so this is where the digest begins. One character of
    // it is exchanged below and all other entries stay as they are.
    const std::size_t digest = list.find("res/fonts.kelbund|") + std::string_view("res/fonts.kelbund|").size();
    Files::Write(Util::DataPath() + "files.txt", list.substr(0, digest) + "0" + list.substr(digest + 1));
    {
        Support::FullFolder full(Path("data"), 0);
        if (!full.IsFull()) GTEST_SKIP() << "a full disk needs the right to mount";
        Begin();
        ASSERT_TRUE(StepUntil([] { return Dialog(); }, 600));
        EXPECT_THAT(Label("NetErrorPanel/prefab/2/Image/Text"), HasSubstr("no room left on this device"));
        StepSeconds(5);
        EXPECT_FALSE(started);
        full.Free();
        ASSERT_TRUE(Finish());
    }
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("No space left on device")));
    EXPECT_EQ(Data("res/fonts.kelbund"), Files::Read(Util::AppContentPath() + "res/fonts.kelbund"));
    // Once the bundle is there, its entry must be back to the server's digest and the list equal
    // to the one before.
    EXPECT_EQ(Data("files.txt"), list);
}

// The bundle is taken twice, first with room and then without. The second time it is already held,
// so nothing may be written and no error may come up.
TEST_F(RoadTest, TakingABundleThatItHoldsOntoAFullDiskWritesNoList) {
    AppConst::bDoCutFirstPackage = true;
    ASSERT_TRUE(Start());
    const auto take = [&] {
        // The callback sets done and the script waits for it, so Play returns when the download
        // has ended.
        Play(R"(local done
                BaseBehaviour.GetManager("ResourceManager"):DownloadDynamicRes("fonts.kelbund", {}, function() done = true end)
                Engine.WaitUntil(function() return done end))");
    };
    take();
    const std::string list = Data("files.txt");
    ASSERT_EQ(Data("res/fonts.kelbund"), Files::Read(Util::AppContentPath() + "res/fonts.kelbund"));
    // Errors from the first round are dropped, so that the check on the full disk sees its own
    // alone.
    TakeErrors();
    {
        const Support::FullFolder full(Path("data"), 0);
        if (!full.IsFull()) GTEST_SKIP() << "a full disk needs the right to mount";
        take();
        EXPECT_THAT(TakeErrors(), IsEmpty());
    }
    EXPECT_EQ(Data("files.txt"), list);
}

// Four unusable answers in a row each raise the dialog, and the fifth is installed. Each button
// press makes the start ask the gateway once more.
TEST_F(RoadTest, TheGatewaysArchivesAreAllInstalledInOrderAndOnlyUnderPlainNames) {
    host->answers[deviceIdAction] = "a&b c";
    const std::string folder = "server/" + Pack::Settings().ConfigFolder();
    // Both archives hold b, so the order shows: a comes from the first and b from the second,
    // giving "12". The version stored at the end is "two", the last name up to its underscore.
    WriteFile(folder + "one_9.zip", Zip::Pack({{"a", "1"}, {"b", "1"}}));
    WriteFile(folder + "two_0.zip", Zip::Pack({{"b", "2"}}));

    Answer(gatewayPath, "{}");
    Begin();
    // The list holds the answer for the round after, so the first round meets "{}" and the last
    // one sets the usable answer before pressing.
    for (const char* next : {R"(["../version_1.zip"])", R"(["one.zip"])", "[7]", R"(["one_9.zip", "two_0.zip"])"}) {
        ASSERT_TRUE(StepUntil([] { return Dialog(); }, 600));
        const std::size_t asked = services.web.Requests(gatewayPath).size();
        // While the dialog stands, the gateway must not be asked again and no archive may be
        // fetched.
        StepSeconds(2);
        EXPECT_THAT(services.web.Requests(gatewayPath), SizeIs(asked));
        EXPECT_THAT(services.web.Requests("ConfigCDN"), IsEmpty());
        EXPECT_THAT(TakeErrors(), ElementsAre("获取配置描述文件失败"));
        Answer(gatewayPath, next);
        PressButton();
    }
    ASSERT_TRUE(Finish());
    EXPECT_EQ(Data("Tables/a") + Data("Tables/b"), "12");
    EXPECT_EQ(Preferences::GetString("CfgUpdateVersion"), "two");
    // The device's id contains an ampersand and a space and must arrive whole, so it has to be
    // escaped in the query.
    EXPECT_EQ(services.web.Requests(gatewayPath).at(0).query.Get("imei"), "a&b c");
}

TEST_F(RoadTest, SwitchesApplyOnlyToTheDevicesThatTheyName) {
    // Sets the device and the server's reply, then runs the one step of the start-up that reads
    // the switches and waits for its callback.
    const auto ask = [&](const std::string& device, const std::string& reply) {
        host->answers[deviceIdAction] = device;
        Answer(switchPath, reply);
        bool done = false;
        Chain().SetGMConfig([&] { done = true; });
        ASSERT_TRUE(StepUntil([&] { return done; }));
    };
    // An empty device id must not match the empty entry after the bar in "a|", nor an empty list.
    // The next two replies name the device but have a ret other than 0 or a list of the wrong
    // type, so they must change nothing.
    ask("", R"({"ret": 0, "WhiteListCfg": "a|", "UseAppConstCfgList": "", "AppConstCfg": "2|x|iOS"})");
    ask("a", R"({"ret": 1, "WhiteListCfg": "a"})");
    ask("a", R"({"ret": 0, "WhiteListCfg": ["a"], "checkHandle": {}})");
    EXPECT_FALSE(AppConst::bWhitePlayer || AppConst::bResetAppConst);

    // A ret given as text counts like the number, and the device may stand anywhere in the list.
    // The second field of AppConstCfg becomes the server's address.
    ask("a", R"({"ret": "0", "UseAppConstCfgList": "b|a", "AppConstCfg": "2|10.0.0.1|iOSTest"})");
    EXPECT_EQ(AppConst::NetServerAddr, "10.0.0.1");
    EXPECT_THAT(AppConst::ResUrlFront, StartsWith("https://res.home."));
    // The switch of the reply before must be taken back here, as the device is now on the other
    // list alone.
    ask("a", R"({"ret": 0, "WhiteListCfg": "a"})");
    EXPECT_TRUE(AppConst::bWhitePlayer && !AppConst::bResetAppConst);
    EXPECT_THAT(AppConst::ResUrlFront, StartsWith("https://res.overseas."));
}

TEST_F(RoadTest, ScriptsDownloadFilesAndTheBoundedDownloadGivesUp) {
    WriteFile("server/file", "bytes");
    SetGlobal("site", services.web.Url("/"));
    services.web.AddFault({.kind = Fault::CutShort, .path = "file", .nth = 1});
    // The first download is cut short once and succeeds on its retry. The second writes to the
    // same path and fails, and the file must still hold "bytes" afterwards.
    Play(R"(local updates, data = BaseBehaviour.updateMgr, Velmor.Utility.Util.DataPath
            Engine.WaitFor(updates:DownloadFile(site .. "file", data .. "new/file", true, 5))
            Engine.WaitFor(updates:DownloadFileWithoutCheck(site .. "missing", data .. "new/file", 5, 0))
            equal(updates.reLoadUrlCount, 0))");
    EXPECT_EQ(Data("new/file"), "bytes");
    // The first request and five retries make six.
    EXPECT_THAT(services.web.Requests("missing"), SizeIs(6));
    // Each retry says why; the last attempt is not retried.
    EXPECT_THAT(Lines(LogKind::Warning), Contains(HasSubstr("missing is asked for again: ")).Times(5));
    EXPECT_THAT(Lines(LogKind::Warning), Contains(HasSubstr("file is asked for again: ")).Times(1));
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("DownloadFileWithoutCheck Error:")));
}

// A splash that was downloaded is kept as BootUI2.jpg and used at the next start. The widths tell
// the pictures apart: 2 is the game's own and 8 the downloaded one.
TEST_F(RoadTest, TheSplashOfOneStartIsShownAtTheNext) {
    sources["Resources/own.png"] = Support::Png(2, 2);
    sources["Art/new.png"] = Support::Png(8, 8);
    sources["pack.json"] = R"({"splash": "Art/new.png"})";
    Repack();
    WriteFile("content/own.png", Support::Png(2, 2));
    // The stored splash is no image, so the first round has to fall back to the component's own
    // sprite.
    WriteData("BootUI.jpg", "no image");
    for (const int width : {2, 8}) {
        SetGlobal("splash", &Spawn(R"({"components": [{"type": "Image", "sprite": "own.png"},
                                      {"type": "BootUI", "bDoDownload": true, "imgTrans": "#"}]})"));
        // In the second round the first has left this file behind, so its absence right after the
        // spawn shows that it was taken into use before a new download began.
        EXPECT_EQ(Data("BootUI2.jpg"), "(none)");
        ASSERT_TRUE(StepUntil([] { return Data("BootUI2.jpg") != "(none)"; }));
        EXPECT_EQ(Eval<int>("splash:GetComponent(Engine.Image).sprite.texture.width"), width);
    }
}

}  // namespace

// The start-up is one table of stages, and only its walk marks one begun: each step is reported while the stage that
// runs it is the one that the start-up says it waits for, and none under the stage before.
TEST_F(RoadTest, EachStepOfTheStartUpRunsUnderItsOwnStage) {
    /// Notes the stage that runs as each analytics event is sent.
    struct Noting : Engine::Host {
        std::string Call(const std::string& method, const std::vector<Argument>& arguments) override {
            // The method is compared first, as other calls may have fewer arguments and at() would
            // throw.
            if (method == "action" && arguments.at(2) == Argument(analyticsAction)) {
                const std::string text = std::get<std::string>(arguments.at(3));
                const std::string waiting = BaseBehaviour::gameMgr()->Waiting();
                // The waiting text is cut at its first comma or semicolon, which leaves the
                // stage's name; without either the whole text is kept. An event that is sent twice
                // keeps its later stage.
                stages[text.substr(text.rfind('|') + 1)] = waiting.substr(0, waiting.find_first_of(",;"));
            }
            return "";
        }
        std::map<std::string, std::string> stages;  ///< By event.
    };
    const auto noting = std::make_shared<Noting>();
    host->behind = noting;
    ASSERT_TRUE(Start());
    const std::map<std::string, std::string> expected = {
        {"包内外版本读取", "the copy of the package's version"},
        {"检测是否需要重新解资源", "the extraction of the package"},
        {"版本读取开始", "the server's versions"},
        {"版本读取完成开始比对", "the update of the bundle list and the patches"},
        {"热更新完毕", "the dynamic list"},
        {"开始cdn配置更新", "the configuration archives"},
        {"cdn配置更新完毕", "the manifest"},
        {"素材资源加载完毕", "the fonts"},
        {"字体库加载完毕", "the managers"},
        {"初始化LuaMain", "Main.Initialize"},
    };
    // An event that was not sent gives an empty stage here and so fails with its own name in the
    // message.
    for (const auto& [event, stage] : expected) EXPECT_EQ(noting->stages[event], stage) << event;
}
