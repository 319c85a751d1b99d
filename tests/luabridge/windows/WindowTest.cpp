/*
 * Opens script windows on packed content and checks that they load, run their hooks in order, and
 * give back what they took when they close. Content comes by three roads: dynamic resources,
 * bundles of a manifest, and plain paths outside update mode. Most of the tests run Lua snippets
 * that share the globals set up by the fixture, while C++ holds back or refuses files on a local
 * server to interrupt a load at a chosen point. `ExpectNothingHeld` then compares the registries
 * with their empty state.
 */
#include <array>
#include <fstream>

#include <fcntl.h>
#include <sys/stat.h>

#include "content/bundles/ResourceManager.h"
#include "content/dynamic/AssetMgr.h"
#include "core/config/AppConst.h"
#include "core/util/Util.h"
#include "engine/base/Files.h"
#include "engine/base/Loop.h"
#include "luabridge/windows/FUIMgr.h"
#include "luabridge/windows/PrefabMgr.h"
#include "script/State.h"
#include "support/LocalServices.h"
#include "support/game/GameTest.h"
#include "support/game/PackedContent.h"

using namespace Engine;
using namespace testing;
using Services::Fault;
using Velmor::Utility::Util;

namespace {

// The list is 300 high and its items 100, so three fit and more make it scroll. `close` is made
// from the same component as the items, anchored to a corner.
constexpr const char* shop = R"({"components": {
  "Item": {"type": "PushButton", "size": [400, 100]},
  "Main": {"size": [800, 1000], "opaque": true, "children": [
    {"type": "ListBox", "name": "goods", "size": [400, 300], "item": "Item", "overflow": "ScrollVertical"},
    {"type": "Graph", "name": "left", "at": [0, 400], "size": [200, 200]},
    {"type": "Graph", "name": "right", "at": [400, 400], "size": [200, 200]},
    {"from": "Item", "name": "close", "anchor": [1, 1]}]}}})";

// The transition fades the component out in one second, which is why a tip is expected to be gone
// after 1.1.
constexpr const char* titled = R"({"children": [{"type": "TextField", "name": "title"}],
                                   "transitions": {"t": {"steps": [{"alpha": [1, 0], "duration": 1}]}}})";

// The doubled braces are literal ones for the formatter. `titled` goes in as an argument, so its
// own braces are not read as fields.
std::string PackageOf(const char* component) {
    return fmt::format(R"({{"components": {{"{}": {}}}}})", component, titled);
}

struct WindowTest : Support::GameTest {
    // The web address and the package flag are set before `AssetMgr::Init`, and the windows are
    // initialised after the file list has arrived, since their packages are looked up in packed
    // content.
    WindowTest() {
        std::map<std::string, std::string> files{
            {"pack.json", R"({"serverOnly": ["DynamicRes/"]})"},
            {"Resources/Fairy/NetErrorTips.ui.json", PackageOf("LoadingUIWin")},
            {"Resources/Fairy/Public.ui.json", PackageOf("TextDialog")},
            {"Resources/Fairy/waitingwin.ui.json", PackageOf("ModalWaitingWin")},
            {"DynamicRes/Prefabs/Cart.template.json", R"({"position": [1, 2, 3]})"}};
        // The same package goes under a folder for each road, so one set of expectations serves
        // them all. `Icons` is an empty package, there to be loaded and counted.
        for (const std::string folder : {"Bundles/", "DynamicRes/", "Addressables/Assets/Res_new/"}) {
            files[folder + "Fairy/Shop.ui.json"] = shop;
            files[folder + "Fairy/Icons.ui.json"] = "{}";
        }
        PackContent(*this, files);
        AppConst::ResUrlFront = services.web.Url(AppConst::ResUrlPath);
        AppConst::bDoCutFirstPackage = false;
        bool listed = false;
        AssetMgr::Init(nullptr, [&] { listed = true; });
        EXPECT_TRUE(StepUntil([&] { return listed; }));
        Fgui::FUIMgr::Init();
        StepSeconds(1.1);
        TakeErrors();  // The package may have no list of its own.
        // `note` makes a hook that records its name, and `took` returns the record and empties it,
        // so each comparison covers what happened since the last one. `connect` passes the hooks
        // by position, from `DoShow` to `OnDispose`. `new` prepares a window with a prefab and a
        // second package but does not show it, and `isDynamic` chooses the road.
        Lua(R"(
            Mgr, Overlay, calls = Fgui.FUIMgr, Fgui.LoadingUIWin, {}
            function note(what) return function() calls[#calls + 1] = what end end
            function took() local all = table.concat(calls, ' ') calls = {} return all end
            function tap(element) Engine.WaitFor(Engine.Inject.Tap(element.screenCenter)) end
            function loaded(window) Engine.WaitUntil(function() return window.isInit end) end
            function connect(window, self)
                window:ConnectLua(self or {}, note'DoShow', note'OnInit', note'OnShown', note'OnHide', note'OnClick',
                                  note'ShowAnimation', note'HideAnimation', note'OnDispose')
            end
            function new(isDynamic)
                local window = Fgui.LuaWindow.New()
                window.isDynamic = isDynamic
                window:SetUIPath('Shop', 'Main')
                window:AddPrefab('Cart')
                window:AddPack('Icons')
                connect(window)
                return window
            end)");
    }

    /// Runs the snippet, and steps until it waits for a file that the server holds back.
    void StallAt(const std::string& file, std::string_view source) {
        services.web.ForgetRequests();
        services.web.AddFault({Fault::Hold, file});
        Lua(source);
        ASSERT_TRUE(StepUntil([&] { return !services.web.Requests(file).empty(); }));
        IoInFlight::SetPatience(0);
    }

    void Resume() {
        IoInFlight::SetPatience(1);
        services.web.ClearFaults();
    }

    // Looks at every level that a window takes hold of: the counts of packages, the lists of
    // loads, the overlay, the user interface package, the prefab and the resources. A window that
    // is still open, or a load that was not cancelled, would leave an entry in one of them.
    void ExpectNothingHeld() {
        Lua("equal(#Mgr.PackageDic, 0) equal(#Mgr.IsLoadDic, 0) equal(#BaseFGUI.loadDic, 0)"
            "assert(not Overlay.IsOpen() and not Engine.Toolkit.UiPackage.Find('Shop'))");
        EXPECT_FALSE(PrefabMgr::IsRes("Prefabs/Cart"));
        for (const char* path : {"Prefabs/Cart", "Fairy/Icons", "Fairy/Shop"}) EXPECT_FALSE(AssetMgr::GetRes(path));
    }

    // `order` is a parameter because the place of `DoShow` depends on the road. `window` stays a
    // global, so a caller can go on to examine it. The tap closes the window before the click
    // handler runs, so the handler's note comes last, and it is the button's name joined with
    // `true`.
    void OpenClickAndClose(const char* isDynamic, const char* order) {
        SetGlobal("order", order);
        Lua(std::string("window = new(") + isDynamic + ")");
        Play(R"(
            window:ShowData(7, note'action')
            loaded(window)
            equal(took(), order)
            equal(window.data, 7)
            equal(Mgr.PackageDic[window.FguiPackPath .. 'Shop'], 1)
            window:AddCloseButton('close')
            window:AddClick('close', function(self, button) note(button.name .. tostring(Mgr.IsClickUI()))() end)
            tap(window:GetButton('close'))
            equal(took(), 'HideAnimation OnDispose OnHide closetrue')
            assert(not window.IsOpen and not window:GetGObject('close')))");
        ExpectNothingHeld();
    }

    // Initialised before the constructor's body, which needs the server's address.
    Support::LocalServices services{*this};
};

// `DoShow` comes first, as the content arrives some frames after the window was asked to show.
constexpr const char* afterLoading = "DoShow OnInit OnShown action ShowAnimation";

TEST_F(WindowTest, LoadsDynamicResources) { OpenClickAndClose("true", afterLoading); }

// The manifest is ready before the window opens, since this road finds its bundles through it.
TEST_F(WindowTest, LoadsBundlesOfTheManifest) {
    BaseBehaviour::resMgr()->Initialize();
    bool ready = false;
    BaseBehaviour::resMgr()->InitResManifest("res", [&] { ready = true; });
    ASSERT_TRUE(StepUntil([&] { return ready; }));
    OpenClickAndClose("false", afterLoading);
}

// Outside update mode the content is there before the window has finished showing, so `DoShow`
// follows the other hooks.
TEST_F(WindowTest, LoadsByPathOutsideUpdateMode) {
    AppConst::UpdateMode = false;
    OpenClickAndClose("false", "OnInit OnShown action ShowAnimation DoShow");
    Lua("equal(window.FguiPackPath, 'Assets/Res_new/Fairy/')");
}

// The overlay appears about 0.9 seconds after the window was shown, not at once. `ShowUguiUI` then
// keeps it open past the end of the load, until `HideUguiUI` lets it go.
TEST_F(WindowTest, ASlowDownloadShowsTheOverlay) {
    StallAt("prefabs@cart", "window = new(true) window:Show() shownAt = Engine.Clock.time");
    Play(R"(Engine.WaitUntil(Overlay.IsOpen)
            near(Engine.Clock.time - shownAt, 0.9, 0.05)
            Overlay.ShowUguiUI())");
    Resume();
    Play("loaded(window) assert(Overlay.IsOpen()) Overlay.HideUguiUI() assert(not Overlay.IsOpen())");
}

struct InterruptedWindowTest : WindowTest, WithParamInterface<const char*> {};

// One file for each stage of a window's load: its prefab, its additional package and its own
// package. Each test below is thus interrupted at all three.
INSTANTIATE_TEST_SUITE_P(At, InterruptedWindowTest, Values("prefabs@cart", "fairy@icons", "fairy@shop"));

// The window is disposed before it was ever shown, then hidden and shown again while its file is
// held back. Two loads have begun by then, yet `OnInit` may run once and the count of `Icons` may
// be 1. The wait of three seconds gives a second result time to turn up.
TEST_P(InterruptedWindowTest, ReopenedItMakesItsContentOnce) {
    StallAt(GetParam(), "window = new(true) window:Dispose() window:Show()");
    Lua("window:Hide() window:Show() took()");
    Resume();
    Play(R"(loaded(window)
            Engine.WaitSeconds(3)
            equal(took(), 'OnInit OnShown ShowAnimation')
            equal(Mgr.PackageDic['Fairy/Icons'], 1)
            window:Hide())");
    ExpectNothingHeld();
}

// Both windows wait for the same file when the first one is closed. Closing it may not take the
// bundle from the second, and the finished load may not bring the first to life. When the second
// has closed too, the first has to load everything afresh.
TEST_P(InterruptedWindowTest, ClosedItLeavesTheBundleToAnotherAndLoadsItAgainLater) {
    StallAt(GetParam(), "first, second = new(true), new(true) first:Show() second:Show()");
    Play("Engine.WaitUntil(Overlay.IsOpen) first:Hide() took()");
    Resume();
    Play(R"(loaded(second)
            equal(took(), 'OnInit OnShown ShowAnimation')
            assert(not first.isInit and not Overlay.IsOpen())
            assert(AssetMgr.GetRes('Prefabs/Cart'):GetPrefab() and Engine.Toolkit.UiPackage.Find('Icons'))
            second:Hide()
            first:Show()
            loaded(first)
            assert(AssetMgr.GetRes('Prefabs/Cart') and Engine.Toolkit.UiPackage.Find('Icons'))
            first:Hide())");
    ExpectNothingHeld();
}

// The window is hidden between the request and the report of its failure. The late failure may
// call no hook and make no content, which the two idle seconds would reveal. Once the server
// answers again, the same window opens normally, so the failed entry was not kept as loaded.
TEST_P(InterruptedWindowTest, ClosedBeforeItsEntryFailedItMakesNoContentAndTriesItAgainNextTime) {
    services.web.AddFault({Fault::Refuse, GetParam()});
    Lua("window = new(true) window:Show()");
    ASSERT_TRUE(StepUntil([&] { return !services.web.Requests(GetParam()).empty(); }));
    Lua("window:Hide() took()");
    const auto failure = Contains(StartsWith("ui资源加载失败："));
    ASSERT_TRUE(StepUntil([&] { return Matches(failure)(Lines(LogKind::Error)); }));
    Play("Engine.WaitSeconds(2) equal(took(), '') assert(not window.isInit and not window.IsOpen)");
    EXPECT_THAT(TakeErrors(), failure);

    services.web.ClearFaults();
    Play(R"(window:Show()
            loaded(window)
            equal(took(), 'DoShow OnInit OnShown ShowAnimation')
            equal(Mgr.PackageDic['Fairy/Icons'], 1)
            assert(AssetMgr.GetRes('Prefabs/Cart'))
            window:Hide())");
    ExpectNothingHeld();
}

// The first window opens without `Icons`, so it holds no count of it. The second loads it and
// brings the count to 1. If closing the first took one off, the count would fall to 0 while the
// second still uses the package.
TEST_F(WindowTest, AFailedEntryIsSkippedAndItsCountLeftToOthers) {
    services.web.AddFault({Fault::Refuse, "fairy@icons"});
    Play("first = new(true) first:Show() loaded(first)");
    EXPECT_THAT(TakeErrors(), Contains("ui资源加载失败：Fairy/Icons"));
    services.web.ClearFaults();
    Play(R"(local second = new(true)
            second:Show()
            loaded(second)
            first:Hide()
            equal(Mgr.PackageDic['Fairy/Icons'], 1)
            second:Hide())");
    ExpectNothingHeld();
}

// The package is refused first, then it loads but lacks the component. Both times the window
// closes itself without `OnInit` and holds nothing, although `isHideDispose` is off. The same
// script runs twice to show that the first failure leaves no trace, and the right component opens
// in the end.
TEST_F(WindowTest, WithoutItsPackageOrComponentItHidesAndStartsOver) {
    services.web.AddFault({Fault::Refuse, "fairy@shop"});
    Lua("window = new(true) window.isHideDispose = false");
    const char* failedShow = R"(window:Show()
                                Engine.WaitUntil(function() return not window.IsOpen end)
                                equal(took(), 'DoShow HideAnimation OnHide'))";
    Play(failedShow);
    EXPECT_THAT(TakeErrors(), Contains("ui资源加载失败：Fairy/Shop"));
    ExpectNothingHeld();

    services.web.ClearFaults();
    Lua("window:SetUIPath('Shop', 'Nothing')");
    Play(failedShow);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("ui://Shop/Nothing")));
    ExpectNothingHeld();
    Play("window:SetUIPath('Shop', 'Main') window:Show() loaded(window)");
}

TEST_F(WindowTest, APackageDamagedInTheDataFolderUnderItsSizeAndTimeIsReplacedOnEitherRoad) {
    BaseBehaviour::resMgr()->Initialize();
    bool ready = false;
    BaseBehaviour::resMgr()->InitResManifest("res", [&] { ready = true; });
    ASSERT_TRUE(StepUntil([&] { return ready; }));
    const std::string shipped = Util::AppContentPath() + "res/fairy/shop.kelbund";
    const struct {
        const char* isDynamic;
        std::string copy;
    } roads[] = {{"true", AssetMgr::DataPath() + "fairy@shop.kelbund"},
                 {"false", Util::DataPath() + "res/fairy/shop.kelbund"}};
    // On each road the window opens once with a good copy and once after the copy was damaged. The
    // second opening has to work like the first and leave the file with its former bytes.
    for (const auto& [isDynamic, copy] : roads) {
        SCOPED_TRACE(copy);
        if (!Files::Exists(copy)) Files::Copy(shipped, copy);  // As an earlier start would have taken it.
        OpenClickAndClose(isDynamic, afterLoading);
        const std::string good = Files::Read(copy);
        std::string damaged = good;
        // Inverting 16 bytes in the middle changes the content but not the length.
        for (std::size_t i = damaged.size() / 2; i < damaged.size() / 2 + 16; ++i)
            damaged[i] = static_cast<char>(~damaged[i]);
        struct stat before{};
        ASSERT_EQ(::stat(copy.c_str(), &before), 0);
        // Opened for reading and writing, the file is overwritten in place and not cut to nothing.
        // The temporary stream closes at the end of this statement, before the times are put back;
        // a later flush would change them again.
        std::fstream(copy, std::ios::in | std::ios::out | std::ios::binary).write(damaged.data(), std::ssize(damaged));
        // `utimensat` takes the access time first and the modification time second.
        const std::array<timespec, 2> times{before.st_atim, before.st_mtim};
        ASSERT_EQ(::utimensat(AT_FDCWD, copy.c_str(), times.data(), 0), 0);
        // As a later start finds it.
        BaseBehaviour::resMgr()->UnloadAssetBundle("fairy/shop", false, true);
        StepSeconds(151);
        BaseBehaviour::resMgr()->OnUpdate(0);

        OpenClickAndClose(isDynamic, afterLoading);
        EXPECT_EQ(Files::Read(copy), good);
        TakeErrors();
    }
}

// With `isDoAnimation` set, `Hide` starts the animation and leaves the window shown until
// `HideImmediately` ends it. The next `Hide` adds nothing. As the content is kept, showing again
// runs no `OnInit`, and `DoShow` comes last. The dispose hook disposes the window once more from
// within itself, and a single `once` proves that this does not run it again. The timer still fires
// after the disposal, but the update hook does not.
TEST_F(WindowTest, TheScriptMayKeepItsContentAndEndItsOwnHideAnimation) {
    Play(R"(local window = new(true)
            window.isDoAnimation, window.isHideDispose = true, false
            window:Show() loaded(window) took()
            window:Hide()
            assert(window.isShow)
            window:HideImmediately()
            window:Hide()
            window:Show()
            equal(took(), 'HideAnimation OnHide OnShown ShowAnimation DoShow')

            window:AddUpdate(note'update')
            window:SetTimerOut(0.1, note'timeout')
            window:ConnectLua({}, nil, nil, nil, nil, nil, nil, nil, function() window:Dispose() note'once'() end)
            window:Dispose()
            Engine.WaitSeconds(1)
            equal(took(), 'once timeout'))");
    ExpectNothingHeld();
}

TEST_F(WindowTest, HooksRunInTheirOrderWithTheScriptsTable) {
    // During the first tap `head` replaces the handlers of the button, but that tap still goes
    // through those it began with. The second finds just `only`. Nine items of 100 overflow the
    // list of 300, so it has something to scroll. A missing button passed as nil is ignored, while
    // the unknown name `gone` logs an error. A touch on the mask does not count as a click on the
    // interface.
    Play(R"(local window, env = new(true), {}
            connect(window, env)
            window:CreatMask(1, 1, 0.5)
            window:Show() loaded(window) took()
            local close, goods = window:GetButton('close'), window:GetList('goods')
            assert(not window:GetText('close'))

            window:AddClick(close, function(self, b) equal(self, env) equal(b, close) note'first'() end)
            window:AddClick2Head(close, function() note'head'() window:AddClick(close, note'only', true) end)
            window:AddClick('close', window.ui)
            window:AddUiClick(note'ui')
            tap(close)
            window:RemoveUiClick()
            tap(close)
            equal(took(), 'head first OnClick ui only')

            goods.itemCount = 9
            window:AddListClickItem(goods, function(_, context) note(goods:GetChildIndex(context.item))() end)
            window:AddScrollPaneTouchBegin(goods.scrollPane, note'begin')
            window:AddButtonClick(nil, note'never')
            window:AddTweenerOnComplete(Engine.Tween.Float(close, 0, 1, 0, function() end), note'tweened')
            Engine.WaitFrames(2)
            tap(goods:GetChildAt(1))
            equal(took(), 'tweened begin 1')

            local mask = window.gameObject.transform:Find('_BgMask').object:GetComponent(Engine.Toolkit.Graph)
            near(mask.size, Engine.Toolkit.Root.instance.size)
            near(mask.screenCenter, Engine.Vec2.New(540, 960), 0.1)
            Engine.Inject.TouchDown(Engine.Vec2.New(5, 5))
            Engine.WaitFrames(2)
            assert(not Mgr.IsClickUI())
            window:RemoveMask()
            assert(mask.isDiscarded)
            window:AddClick('gone', note'never'))");
    EXPECT_THAT(TakeErrors(), ElementsAre("找不到buttion_gone"));
}

TEST_F(WindowTest, EachGraphThatAsksForATemplateGetsItsOwnInstance) {
    // `gone` is a graph that was put into no window. Its callback stores false for a nil instance,
    // which tells a call without an instance from no call at all. `right` stays hidden until its
    // instance is there, and the instance sits at zero although the template's position is (1, 2,
    // 3). Hiding the window destroys the instances, which the two frames allow for.
    Play(R"(window = Fgui.LuaWindow.New()
            window.isDynamic = true
            window:SetUIPath('Shop', 'Main')
            window:Show() loaded(window)
            local left, right, gone = window:GetGraph('left'), window:GetGraph('right'), Engine.Toolkit.Element.Make('Graph')
            local got = {}
            Mgr.CreateUIPrefab('Prefabs/Cart', gone, function(instance) got.gone = instance or false end)
            window:CreateUIPrefabDynamic('Cart', left, function(_, instance) got.left = instance end)
            window:CreateUIPrefabDynamic('Cart', right, function(_, instance) got.right = instance end)
            assert(not right.visible)
            Engine.WaitUntil(function() return got.right end)
            assert(right.visible and not gone.visible and got.gone == false and got.left ~= got.right)
            equal(right.hosted, got.right)
            near(got.right.transform.localPosition, Engine.Vec3.New(0, 0, 0))
            window:Hide()
            Engine.WaitFrames(2)
            assert(not Engine.Object.IsAlive(got.left)))");
    EXPECT_THAT(Lines(LogKind::Warning), Contains("gGraph已不存在Prefabs/Cart"));
}

TEST_F(WindowTest, AThousandOpeningsLeaveNothingBehind) {
    // One cycle connects, opens, uses and hides the same window. The two frames and the garbage
    // collection come before the counts are taken, so that neither objects awaiting destruction
    // nor dropped Lua values are counted.
    Lua(R"(window = new(true)
           function cycle(times)
               for _ = 1, times do
                   connect(window)
                   window:Show()
                   loaded(window)
                   window:AddClick('close', note'click')
                   window:GetList('goods').itemCount = 3
                   window:Hide()
               end
               Engine.WaitFrames(2)
               collectgarbage()
           end)");
    // The first cycle creates what is made once and kept, so it belongs to the baseline. After it,
    // a single object or reference left by each opening would show as a difference of 1000.
    Play("cycle(1)");
    const std::size_t objects = LiveObjectCount();
    const int references = State().ReferenceCount();
    Play("cycle(1000)", 5000);
    EXPECT_EQ(LiveObjectCount(), objects);
    EXPECT_EQ(State().ReferenceCount(), references);
    ExpectNothingHeld();
}

TEST_F(WindowTest, TheRegistryCountsKeysAndSparesPublicOnes) {
    // `Missing` gets a count even though no such package exists, and one removal clears it again,
    // so calls stay balanced when a load fails. The tip's dialog leaves by itself when its fade of
    // one second is over. A wait shown without a text gets the default one, and a single close
    // ends both calls.
    Play(R"(local Find, root = Engine.Toolkit.UiPackage.Find, Engine.Toolkit.Root.instance
            equal(Engine.Toolkit.Stage.y, 10000)
            equal(Engine.Toolkit.Stage.camera.object.transform.localPosition.y, -10005)

            Mgr.AddLoadePack('Fairy/', 'Public', note'never')
            Mgr.AddPackage('Fairy/Public')
            Mgr.LoaderOtherPack('Fairy/Public', function(name) note(name)() end)
            Mgr.RemovePackage('Fairy/', 'Fairy/Public')
            equal(took(), 'Public')
            equal(Mgr.PackageDic['Fairy/Public'], 2)

            Mgr.ShowTextTip('Saved')
            equal(root:GetChild('TextDialog').text, 'Saved')
            Engine.WaitSeconds(1.1)
            assert(not root:GetChild('TextDialog'))
            Mgr.RemoveOtherPackage('Fairy/Public')
            assert(Find('Public'))
            Mgr.AddPackage('Fairy/Public')
            Mgr.DelOtherPackage('Fairy/Public')
            assert(not Find('Public'))

            Mgr.AddPackage('Missing')
            equal(Mgr.PackageDic['Missing'], 1)
            Mgr.RemovePackage('', 'Missing')
            equal(#Mgr.PackageDic, 0)

            Mgr.AddPackage('Fairy/waitingwin')
            Mgr.ShowModalWait('first')
            Mgr.ShowModalWait()
            equal(root:GetChild('ModalWaitingWin').text, '加载中，请稍后...')
            Mgr.CloseModalWait()
            equal(root.childCount, 0))");
}

using PrefabObjectTest = Support::GameTest;

TEST_F(PrefabObjectTest, MovesAndParentsObjectsButMakesNoCycle) {
    // Adding `a` to `old` again moves it behind `b`, to index 1, and turning it about x keeps the
    // 90 degrees about y. Then the children of `old` go to `new`, so `new` cannot become a child
    // of `b`; it is refused and keeps its scale of 2. Moving the children of `new` into `a` takes
    // `b` along but leaves `a` where it is. Destroying `new` destroys `a` below it, whose wrapper
    // then raises until `InitPrefab` gives it another object.
    Lua(R"(local V = Engine.Vec3.New
           local function make(name, parent)
               local wrapper = Fgui.PrefabObject.New()
               wrapper:CreatePrefab(name)
               if parent then parent:AddChild(wrapper) end
               return wrapper
           end
           local old, new = make('old'), make('new')
           local a, b = make('a', old), make('b', old)
           a:SetLocalRotation(0, 90, 0)
           a:SetLocalRotationX(30)
           a:SetLocalPositionY(4)
           old:AddChild(a)
           near(a.transform.localEulerAngles, V(30, 90, 0), 0.01)
           equal(old:GetChildAt(1), a.gameObject)

           Fgui.FUIMgr.ReplaceGameObjectChild(new.gameObject, old.gameObject)
           equal(new:GetChildAt(0), a.gameObject)
           new:SetAllScale(2)
           b:AddChild(new)
           near(new.transform.localScale, V(2, 2, 2))
           Fgui.FUIMgr.ReplaceGameObjectChild(a.gameObject, new.gameObject)
           equal(a.transform.parent, new.transform)
           equal(a:GetChildAt(0), b.gameObject)

           new:Destroy()
           assert(not a.visible and not a:GetChildAt(0) and not pcall(a.SetLocalPositionX, a, 1))
           a:InitPrefab()
           equal(a.gameObject.name, 'PrefabObject'))");
    // One error for each refused cycle: a parent under its own child, and an object under itself.
    EXPECT_THAT(TakeErrors(), ElementsAre("new cannot become a child of b", "a cannot become a child of a"));
}

}  // namespace
