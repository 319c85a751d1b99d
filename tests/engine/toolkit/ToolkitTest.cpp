/*
 * Builds a small shop window from a JSON package and drives it from Lua with injected taps, drags
 * and typing. The fixture writes and adds the package, presents the window and leaves its elements
 * in Lua globals, which the scripts of the tests then use. Handlers append words to the global
 * list seen, so one joined string checks both which handlers ran and in what order. The last test
 * leaves the window alone: it feeds faulty packages to the asset loader and checks the complaint
 * and the count of live objects.
 */
#include "engine/assets/FolderStore.h"
#include "engine/base/Device.h"
#include "engine/toolkit/Stage.h"
#include "engine/toolkit/UiPackage.h"
#include "engine/widgets/DrawList.h"
#include "support/ScriptTest.h"

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Where an element stretches, its size is added to the parent's: goods is 800 - 100 = 700 wide and
// keeps its own height of 300. note and close name foot as their group, so they follow its moves
// and its visibility though they are its siblings here.
constexpr std::string_view shop = R"({"components": {
  "Pill": {"type": "PushButton", "size": [200, 100], "children": [
    {"type": "Graph", "name": "back", "stretch": [1, 1], "color": "#ff8000", "radius": 20, "line": 2},
    {"type": "TextField", "name": "title", "size": [100, 100], "outline": 2}]},
  "Main": {"size": [800, 1000], "children": [
      {"type": "Graph", "name": "back", "stretch": [1, 1], "color": "#ffffff"},
      {"type": "ListBox", "name": "goods", "size": [-100, 300], "stretch": [1, 0], "item": "Pill", "gap": [0, 10],
       "overflow": "ScrollVertical"},
      {"type": "Group", "name": "foot"},
      {"type": "TextInput", "name": "note", "at": [0, 500], "size": [400, 80], "characterLimit": 3, "group": "foot"},
      {"from": "Pill", "name": "close", "anchor": [1, 1], "at": [-10, -20], "text": "Close", "group": "foot"}],
    "controllers": {"tab": {"buy": {"show": ["goods"]}, "sell": {"set": {"close/title": {"text": "Sell"}}}}},
    "transitions": {"fade": {"steps": [
      {"target": "back", "alpha": [1, 0], "start": 1, "duration": 1, "ease": "Linear"},
      {"target": "back", "alpha": [0, 1], "duration": 0.5}]}}}}})";

class ToolkitTest : public Support::ScriptTest {
public:
    // The package must be on disk before UiPackage.Add looks it up by name. The names are Lua
    // globals, not locals, because the tests read them from other chunks. note returns a function,
    // hence note('main')() where a handler wants to write at once; tap waits for the touch to
    // finish, so the next line sees its effects.
    ToolkitTest() {
        WriteFile("package/Resources/Shop.ui.json", shop);
        Lua(R"(
            T, V = Engine.Toolkit, Engine.Vec2.New
            T.UiPackage.Add('Shop')
            main = T.UiPackage.CreateObject('Shop', 'Main')
            window = T.Element.Make(T.Window)
            window.contentPane = main
            window:Center()
            window:Present()
            close, goods, seen = main:GetChild('close'), main:GetChild('goods'), {}
            function note(what) return function() seen[#seen + 1] = what end end
            function tap(element) Engine.WaitFor(Engine.Inject.Tap(element.screenCenter)) end)");
    }
};

TEST_F(ToolkitTest, PlacesElementsByAnchorAndStretchOnAnyScreen) {
    // The window is centred on 1080 by 1920: (1080 - 800) / 2 = 140 and (1920 - 1000) / 2 = 460.
    // close sits at 800 - 200 - 10 = 590 and 1000 - 100 - 20 = 880. Screen points count up from
    // the bottom, hence the subtraction from 1920. Hiding foot deactivates the object of close but
    // leaves its own visible flag as it was.
    Play(R"(
        near(window.position, V(140, 460))
        near(close.position, V(590, 880))
        near(goods.size, V(700, 300))
        near(close.screenCenter, V(140 + 690, 1920 - 460 - 930), 0.1)
        main:GetChild('foot').x = -90
        equal(close.x, 500)
        main:GetChild('foot').visible = false
        equal(close.visible, true)
        equal(close.object.activeSelf, false))");
    // One draw remains because foot has hidden note and close, and goods holds no items yet.
    EXPECT_EQ(BuildDrawList(&Toolkit::Stage::GetCamera()).size(), 1u);

    // On this screen the height decides the scale: 960 / 1920 = 0.5, less than 1920 / 1080. The
    // root therefore measures 3840 by 1920, and the window must return to the middle without
    // another call to Center.
    Device::Current().screenWidth = 1920;
    Device::Current().screenHeight = 960;
    Step(2);
    Lua("near(T.Root.instance.size, V(3840, 1920), 0.1) near(window.screenCenter, V(960, 480), 0.1)");
}

TEST_F(ToolkitTest, AClickTravelsUpAndMayDiscardItsWindow) {
    // The first handler discards the window and still reads the sender afterwards, and the
    // remaining handlers of close and main still run; close is dead only once the drag is over.
    // touchTarget is back because the release lands there. main stops the event, so window adds
    // nothing.
    Play(R"(
        close.onClick:Add(function(context) window:Discard() seen[#seen + 1] = context.sender.text end)
        close.onClick:Add(function() seen[#seen + 1] = T.Stage.touchTarget.name end)
        close.onClick:AddFirst(note('first'))
        close.onTouchEnd:Add(note('end'))
        main.onClick:Add(function(context) context:StopPropagation() note('main')() end)
        window.onClick:Add(note('window'))

        -- Pressed on the title and released on the background: one button all the same.
        local middle = close.screenCenter
        Engine.WaitFor(Engine.Inject.Drag(middle - V(50, 0), middle + V(50, 0)))
        equal(table.concat(seen, ' '), 'end first Close back main')
        assert(not Engine.Object.IsAlive(close)))");
}

TEST_F(ToolkitTest, UntouchableAndUnclickableElementsRaiseNoClick) {
    // A button that is not clickable still catches the tap, so the first tap writes nothing. One
    // that is not touchable lets it through to the back of main, which lies behind it.
    Play(R"(
        close.onClick:Add(note('close'))
        main:GetChild('back').onClick:Add(note('back'))
        close.clickable = false
        tap(close)
        close.touchable = false
        tap(close)
        equal(table.concat(seen, ' '), 'back'))");
}

TEST_F(ToolkitTest, AListScrollsWithoutClickingAndReportsItsItems) {
    // Ten items of 100 with nine gaps of 10 make 1090, so the two surplus items must be gone.
    // Indices start at 0, hence dish1 for the tap. The drag ends with lift but no click, and the
    // long wait covers both the drag and the scrolling that follows it.
    Play(R"(
        goods.itemRenderer = function(index, item) item.text = 'dish' .. index end
        goods.itemCount = 12
        goods.itemCount = 10
        equal(goods.scrollPane.contentSize.y, 1090)
        goods.onClickItem:Add(function(context) note(context.item.text)() end)
        goods.onTouchEnd:Add(note('lift'))
        goods.scrollPane.onScrollEnd:Add(note('rest'))
        tap(goods:GetChildAt(1))
        local from = goods:GetChildAt(2).screenCenter
        Engine.Inject.Drag(from, from + V(0, 200))
        Engine.WaitSeconds(8)
        equal(table.concat(seen, ' '), 'lift dish1 lift rest')
        assert(goods.scrollPane.scrollPosition.y > 150)
        equal(goods:GetChildAt(2).scale.x, 1))");
}

TEST_F(ToolkitTest, ControllersTransitionsAndInputsWork) {
    // goods is shown on page buy alone. In fade the second step starts at 0, so alpha is 0 at once
    // and 1 after half a second; the first step waits until 1 and is halfway down at 1.5. The
    // whole ends at 2, before the check at 2.5.
    Play(R"(
        main:GetController('tab').selectedPage = 'sell'
        equal(goods.visible, false)
        equal(close.text, 'Sell')

        local back = main:GetChild('back')
        main:GetTransition('fade'):Play(note('done'))
        equal(back.alpha, 0)
        Engine.WaitSeconds(1.5)
        near(back.alpha, 0.5, 0.05)
        Engine.WaitSeconds(1)
        equal(seen[1], 'done')

        tap(main:GetChild('note'))
        Engine.WaitFor(Engine.Inject.Type('soup'))
        equal(main:GetChild('note').text, 'sou'))");
}

TEST_F(ToolkitTest, TimersRepeatAndMayRemoveThemselves) {
    // Ticks fall at 0.5 and 1 second, so one has come by 0.9 and no third follows. each removes
    // itself from inside its own third call.
    Play(R"(
        local frames = 0
        local function each() frames = frames + 1 if frames == 3 then T.Timers.Remove(each) end end
        T.Timers.AddUpdate(each)
        T.Timers.Add(0.5, 2, note('tick'))
        Engine.WaitSeconds(0.9)
        equal(#seen, 1)
        Engine.WaitSeconds(2)
        equal(#seen, 2)
        equal(frames, 3))");
}

TEST_F(ToolkitTest, AFaultyPackageIsRefusedWithItsPlaceAndLeavesNothing) {
    const std::pair<const char*, const char*> faults[] = {
        {R"({"children": [{"type": "Camera"}]})", "children[0].type"},
        {R"({"children": [{"type": "Graph", "colour": "#ffffff"}]})", "colour"},
        {R"({"type": "Picture", "sprite": "gone.png"})", "gone.png"},
        {R"({"children": [{"from": "A"}]})", "contains itself"},
        {R"({"type": "ListBox", "item": "B"})", "no such component"},
        {R"({"controllers": {"c": {"one": {}, "two": {"set": {"gone": {}}}}}})", "no such child"},
    };
    Step();
    for (const auto& [component, complaint] : faults) {
        // Doubled braces are literal ones for fmt, and the single pair takes the component, which
        // is always named A; that is why "from": "A" contains itself and item B is unknown.
        WriteFile("content/Bad.ui.json", fmt::format(R"({{"components": {{"A": {}}}}})", component));
        // Counted anew for each fault, with no frame stepped before the second count, so a refused
        // load must have cleared up by the time it returns.
        const std::size_t before = LiveObjectCount();
        EXPECT_EQ(Content().Load("Bad.ui.json", TypeOf<Toolkit::UiPackage>()), nullptr);
        EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("Bad.ui.json"), HasSubstr(complaint))));
        EXPECT_EQ(LiveObjectCount(), before);
    }
}

}  // namespace
