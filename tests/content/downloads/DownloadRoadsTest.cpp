/*
 * Drives the ways the game stores a download while a local server answers them with status 200 and
 * a wrong body. The fixture packs and serves content, writes the lists into the data folder and
 * starts the managers. The test then walks a table whose rows give the stored file, the good bytes
 * placed there, the request to spoil and the Lua that runs the road. After a row the stored file
 * and files.txt must be unchanged, and the log must show a refusal unless the road streams an
 * empty body. The suite repeats the whole table for each bad body.
 */
#include "content/bundles/ResourceManager.h"
#include "content/dynamic/AssetMgr.h"
#include "content/store/DataStore.h"
#include "content/update/CfgUpdateManager.h"
#include "content/update/UpdateManager.h"
#include "core/config/AppConst.h"
#include "core/config/Deployment.h"
#include "core/util/Util.h"
#include "engine/base/Files.h"
#include "engine/base/Md5.h"
#include "engine/base/Zip.h"
#include "luabridge/windows/FUIMgr.h"
#include "pack/Settings.h"
#include "support/LocalServices.h"
#include "support/game/GameTest.h"
#include "support/game/PackedContent.h"

using namespace Engine;
using namespace testing;
using Services::Fault;
using Velmor::Utility::Util;

namespace {

constexpr const char* portal = "<html>portal</html>";

/// What portals, proxies and servers have answered with status 200 in the place of a good file.
const struct BadBody {
    // Becomes the last part of the test's name, so it may hold only letters, digits and
    // underscores.
    const char* name;
    const char* body;
} badBodies[] = {{"Portal", portal},
                 {"Empty", ""},
                 {"HeadAndBody", "<head><title>Wi-Fi</title></head><body>Sign in</body>"},
                 {"XmlPage", R"(<?xml version="1.0"?><html><body>Sign in</body></html>)"},
                 {"ServiceUnavailable", "Service Unavailable"}};

// GoogleTest finds this function through the argument's namespace and prints the name in its
// messages instead of the raw bytes of the struct.
void PrintTo(const BadBody& bad, std::ostream* out) { *out << bad.name; }

/// Every road that stores a download in the data folder, each with a good copy of its file there already.
struct DownloadRoadsTest : Support::GameTest {
    DownloadRoadsTest() {
        PackContent(*this, {{"pack.json", R"({"serverOnly": ["Bundles/Far/", "DynamicRes/"]})"},
                            {"Resources/Fairy/NetErrorTips.ui.json", R"({"components": {"LoadingUIWin": {}}})"},
                            {"Bundles/Far/Door.txt", "door"},
                            {"Bundles/Far/Gate.txt", "gate"},
                            {"Bundles/Far/Older.txt", "an older revision"},
                            {"DynamicRes/Far/Cart.txt", "cart"},
                            {"DynamicRes/Far/Older.txt", "an older revision"},
                            {"DynamicRes/Fairy/Shop.ui.json", R"({"components": {"Main": {}}})"}});
        // The package carries none of the far bundles; the data folder holds an older revision of the door.
        WriteData("files.txt", Line("res") + "res/far/door.kelbund|older|0\n");
        WriteData("interFile.txt", Line("res"));
        // The door is listed with the digest of the served file, which differs from the one
        // recorded in files.txt, so it counts as changed. The gate's digest field is empty, so
        // nothing in the list can expose a wrong body for it.
        WriteData("remoteFiles.txt", Line("res") + Line("far/door.kelbund") + "res/far/gate.kelbund||0\n");

        Deployment::Load(Path("deployment.json"));
        // The addresses must point at the local server before AssetMgr::Init runs below, because
        // it asks for a list.
        AppConst::ResUrl = services.web.Url("/" + Pack::Settings().VersionFolder());
        AppConst::ResUrlFront = AppConst::ResUrlNoChannelFront = services.web.Url(AppConst::ResUrlPath);
        AppConst::bDoCutFirstPackage = true;
        bool listed = false;
        // The answer comes through a callback that refers to a local variable, so the constructor
        // steps until it has run before it goes on.
        AssetMgr::Init(nullptr, [&] { listed = true; });
        EXPECT_TRUE(StepUntil([&] { return listed; }));
        Fgui::FUIMgr::Init();
        BaseBehaviour::resMgr()->Initialize();
        SetGlobal("lists", BaseBehaviour::updateMgr()->GetDownloadRes());
        SetGlobal("site", AppConst::ResUrl);
        // The helper await hands a callback to the function it is given, waits until that is
        // called and returns its arguments. A call without arguments still sets results to an
        // empty table, so the wait ends then too. The last statement loads the bundle manifest,
        // which has to be there before a test asks for a bundle.
        Play(R"(Engine.WaitFor(lists)
                res, updates = BaseBehaviour.GetManager("ResourceManager"), BaseBehaviour.GetManager("UpdateManager")
                function await(start)
                    local results
                    start(function(...) results = {...} end)
                    Engine.WaitUntil(function() return results end)
                    return unpack(results)
                end
                await(function(done) res:InitResManifest("res", done) end))");
        TakeErrors();  // The package has no list of dynamic resources.
    }

    std::string Served(const std::string& name) const { return Path("server/" + name); }
    std::string ServedBundle(const std::string& name) const {
        return Served(Pack::Settings().VersionFolder() + "res/" + name);
    }
    std::string ServedDynamic(const std::string& name) const { return Served(Pack::Settings().DynamicFolder() + name); }
    // Takes the digest from the file the server holds, so the line agrees with what an undisturbed
    // download brings. The name far/door.kelbund gives res/far/door.kelbund, that file's MD5 and
    // 0, parted by bars. The content must be packed first.
    std::string Line(const std::string& name) const {
        return fmt::format("res/{}|{}|0\n", name, Md5::HexOfFile(ServedBundle(name)));
    }

    Support::LocalServices services{*this};
};

struct SpoiledDownload : DownloadRoadsTest, WithParamInterface<BadBody> {};

TEST_P(SpoiledDownload, IsAFailureOnEveryRoadAndLeavesTheGoodCopyAsItWas) {
    const std::string body = GetParam().body;
    // These are real bundles, but not the door or the cart that the roads ask for, so a copy
    // replaced by either the served file or the bad body would be noticed.
    const std::string olderBundle = Files::Read(ServedBundle("far/older.kelbund"));
    const std::string olderDynamic = Files::Read(ServedDynamic("far@older.kelbund"));
    const std::string remoteList = Files::Read(Util::DataPath() + "remoteFiles.txt");
    const std::string notes = R"({"kept": true})";
    // The server has this archive and the route below names it, so the configuration road gets as
    // far as fetching cfg_1, which is where the fault hands it the bad body.
    WriteFile("server/" + Pack::Settings().ConfigFolder() + "cfg_1.zip", Zip::Pack({{"a", "1"}}));
    services.web.Route("/custom/Kavv/myCfg",
                       [](const Services::Request&) { return Services::Reply::Json(R"(["cfg_1.zip"])"); });
    // The digest listed for the cart is held in vData. Rows marked unlisted clear it through this
    // pointer, and the loop puts it back before each row.
    const auto cart = AssetMgr::GetFileBundleInfo("Far/Cart");
    ASSERT_TRUE(cart);
    const std::string cartDigest = cart->vData;
    const auto unlisted = [&] { cart->vData = ""; };
    bool configured = false;
    const struct {
        const char* road;
        std::string copy;  ///< In the data folder.
        // Refers to one of the strings read above, which must therefore outlive the table.
        const std::string& good;
        const char* fetched;   ///< What the requests ask for.
        const char* failing;   ///< Lua that runs the road, and returns once it has failed or tried again.
        std::size_t attempts;  ///< At least.
        std::function<void()> start = nullptr;  ///< What the road needs that Lua cannot reach.
        bool tellsText = true;  ///< Whether it refuses text that is no page: a name that says nothing cannot.
        bool streams = false;   ///< Into a partial file, which no empty body completes: it is retried, not refused.
    } roads[] = {
        {"bundle", "res/far/door.kelbund", olderBundle, "door",
         R"(local loaded
            res:LoadAssetAsync("far/door", nil, nil, function() loaded = true end)
            Engine.WaitSeconds(30)
            assert(not loaded))",
         2, nullptr, true, true},
        {"bundle without a digest in the list", "res/far/gate.kelbund", olderBundle, "gate",
         R"(local loaded
            res:LoadAssetAsync("far/gate", nil, nil, function() loaded = true end)
            Engine.WaitSeconds(30)
            assert(not loaded))",
         2, nullptr, true, true},
        {"single file", "res/far/door.kelbund", olderBundle, "door",
         R"(await(function(done) res:DownloadDynamicRes("far/door.kelbund", {}, done) end))", 6},
        {"single file without a digest in the list", "res/far/gate.kelbund", olderBundle, "gate",
         R"(await(function(done) res:DownloadDynamicRes("far/gate.kelbund", {}, done) end))", 6},
        {"patch or list", "Patchs/lua_2_1.zip", olderBundle, "door",
         R"(local Util = Velmor.Utility.Util
            running = Util.StartCoroutine(updates:DownloadFile(site .. "res/far/door.kelbund",
                                                               Util.DataPath .. "Patchs/lua_2_1.zip", false, 4))
            Engine.WaitSeconds(5))",
         2},
        {"the server's list", "remoteFiles.txt", remoteList, "remoteFiles",
         R"(running = Velmor.Utility.Util.StartCoroutine(updates:DownloadFilesAndHandle())
            Engine.WaitSeconds(5))",
         2},
        {"a script's download of JSON", "notes/a.json", notes, "a.json",
         R"(local Util = Velmor.Utility.Util
            running = Util.StartCoroutine(updates:DownloadFile(site .. "notes/a.json", Util.DataPath .. "notes/a.json",
                                                               false, 4))
            Engine.WaitSeconds(5))",
         2},
        {"a script's bounded download of a name that says nothing", "notes.txt", notes, "notes.txt",
         R"(local Util = Velmor.Utility.Util
            Util.StartCoroutine(updates:DownloadFileWithoutCheck(site .. "notes.txt", Util.DataPath .. "notes.txt", 4, 0))
            Engine.WaitSeconds(5))",
         6, nullptr, false},
        {"dynamic load", "far@cart.kelbund", olderDynamic, "cart",
         R"(local failed
            AssetMgr.LoadAssetBundle("Far/Cart", error, nil, nil, function() failed = true end)
            Engine.WaitUntil(function() return failed end))",
         5},
        {"dynamic load from the server", "far@cart.kelbund", olderDynamic, "cart",
         R"(local failed
            AssetMgr.LoadWeb("far@cart.kelbund", "1", nil, error, nil, function() failed = true end)
            Engine.WaitUntil(function() return failed end))",
         5},
        {"dynamic load from the server without a digest in the list", "far@cart.kelbund", olderDynamic, "cart",
         R"(local failed
            AssetMgr.LoadWeb("far@cart.kelbund", "1", nil, error, nil, function() failed = true end)
            Engine.WaitUntil(function() return failed end))",
         5, unlisted},
        {"dynamic background", "far@cart.kelbund", olderDynamic, "cart",
         R"(equal(await(function(done) AssetMgr.DownloadRes("Far/Cart", error, done) end), "Far/Cart"))", 1},
        {"dynamic background without a digest in the list", "far@cart.kelbund", olderDynamic, "cart",
         R"(equal(await(function(done) AssetMgr.DownloadRes("Far/Cart", error, done) end), "Far/Cart"))", 1, unlisted},
        {"UI package", "fairy@shop.kelbund", olderDynamic, "shop",
         R"(local window = Fgui.LuaWindow.New()
            window.isDynamic = true
            window:SetUIPath("Shop", "Main")
            window:Show()
            Engine.WaitUntil(function() return window.isDispose end))",
         5},
        {"configuration archive", "Tables/cfg_1.zip", olderBundle, "cfg_1", "Engine.WaitSeconds(5)", 1,
         [&] { BaseBehaviour::cfgUpdateMgr()->OnCfgUpdate([&] { configured = true; }); }},
    };
    // Counts the matching warnings logged so far, so a road's own refusals show as growth over the
    // count taken before it ran.
    const auto refusals = [&] {
        return std::ranges::count_if(Lines(LogKind::Warning),
                                     [](const std::string& line) { return line.ends_with("and is not kept"); });
    };
    // The roads that never give up go on trying, and so must never be served anything else.
    for (const auto& each : roads)
        services.web.AddFault({.kind = Fault::ReplaceBody, .path = each.fetched, .body = body});
    for (const auto& each : roads) {
        // Plain words under a name like notes.txt could be the real content, so that road has no
        // ground to refuse them and there is nothing to check for this pair.
        if (!each.tellsText && body == "Service Unavailable") continue;
        SCOPED_TRACE(each.road);
        cart->vData = cartDigest;
        // Each row starts from a good copy of its own, even where an earlier row used the same
        // path, as several of the cart's roads do.
        const std::string copy = WriteData(each.copy, each.good);
        // A snapshot, because a refused download must not change the list of local files either.
        // If the list took the new digest, it would vouch for a file that was never stored.
        const std::string files = Files::Read(Util::DataPath() + "files.txt");
        const auto refusedBefore = refusals();
        // Several rows ask for the same name, such as door or cart, so the requests are counted
        // afresh for each.
        services.web.ForgetRequests();
        // Has to follow the line that restores the cart's digest and precede the road, since
        // unlisted clears that digest again.
        if (each.start) each.start();
        Play(each.failing);
        // The coroutine is kept in a global so that it can be stopped after the Lua that started
        // it has returned. Left alive, it would go on asking for its file and add requests and
        // warnings to later rows.
        Lua("if running then running:Stop(); running = nil end");  // A road that never gives up.
        EXPECT_EQ(Files::Read(copy), each.good);
        EXPECT_EQ(Files::Read(Util::DataPath() + "files.txt"), files);
        // Only a lower bound, since a road that retries without end makes as many requests as its
        // waiting time allows.
        EXPECT_GE(services.web.Requests(each.fetched).size(), each.attempts);
        if (!each.streams || !body.empty()) EXPECT_GT(refusals(), refusedBefore);
        TakeErrors();
    }
    // The callback given to OnCfgUpdate must not have run, because the only archive on offer was
    // refused.
    EXPECT_FALSE(configured);
    // Refused bodies must leave no file with this mark behind, neither beside the stored files nor
    // in the staging folder.
    for (const std::string& folder : {Util::DataPath(), DataStore::Staging()})
        EXPECT_THAT(Files::ListRecursively(folder), Each(Not(HasSubstr(".admitted"))));
}

// The generator ends the test's name with that of the body, such as Portal, instead of an index.
INSTANTIATE_TEST_SUITE_P(, SpoiledDownload, ValuesIn(badBodies),
                         [](const TestParamInfo<BadBody>& info) { return std::string(info.param.name); });

}  // namespace
