/*
 * Runs Lua scripts against shown panels to check what a LuaBehaviour binds, downloads and
 * animates, along with level switching, Lua components and the guide helper. ShowShop builds a
 * panel and leaves its behaviour in the global shop; scripts then find widgets with part, act on
 * them, collect words with note and compare what taken returns, which also empties the record.
 * Scripts that wait over frames go through Play. Globals outlive a script, so a later one can use
 * what an earlier one defined.
 */
#include "content/bundles/ResourceManager.h"
#include "engine/assets/SceneLoader.h"
#include "support/LocalServices.h"
#include "support/game/PackedContent.h"
#include "support/game/PanelTest.h"

namespace {

using namespace Engine;
using namespace Support;

class LuaBehaviourTest : public PanelTest {
public:
    /// Shows the widgets in the panel "Shop", whose behaviour the scripts have as `shop`.
    SceneObject& ShowShop(const std::string& widgets) {
        BaseBehaviour::resMgr()->Initialize();
        // The Shop table has to exist before Show creates the object of that name, because its
        // Awake is what stores the component in shop.
        Lua("Shop = { Awake = function(object) shop = object:GetComponent(Velmor.Behaviour.LuaBehaviour) end }");
        return Show(R"({"name": "Shop", "components": [{"type": "LuaBehaviour"}], "children": [)" + widgets + "]}");
    }
};

TEST_F(LuaBehaviourTest, EachKindOfBindingAsksItsOwnShareOfTheGuard) {
    ShowShop(R"({"name": "plain", "components": [{"type": "Image"}, {"type": "Button"}]},
        {"name": "free", "position": [150, 0, 0], "components": [{"type": "Image"}, {"type": "Button"}]},
        {"name": "tagged", "tag": "IngoreFgui", "position": [300, 0, 0], "components": [{"type": "Image"}, {"type": "Button"}]},
        {"name": "ext", "position": [450, 0, 0], "components": [{"type": "Image"}, {"type": "ButtonExtension"}]})");
    // The trailing true asks for the guard, which free leaves out. While opening is set, plain
    // falls silent and so do the down and up of ext, but the click of ext still comes and a hold
    // still shrinks it to 0.9. The tagged button differs from plain only in its tag and position,
    // and the tag is enough to let it through. A nil widget is accepted without an error.
    Play(R"(
        local function clicked(self, object) note(self == Shop and object.name) end
        local ext = part("Shop/ext", ButtonExtension)
        shop:AddClick(part("Shop/plain", Engine.Button), Shop, clicked, true)
        shop:AddClick(part("Shop/free", Engine.Button), Shop, clicked)
        shop:AddClick(part("Shop/tagged", Engine.Button), Shop, clicked, true)
        shop:AddClick(ext, Shop, clicked, true)
        shop:AddDown(ext, Shop, function() note("down") end, true)
        shop:AddUp(ext, Shop, function() note("up") end, true)
        shop:AddClick(nil, Shop, clicked)
        function tapAll()
            for x = 0, 450, 150 do tap(x) end
            return taken()
        end
        equal(tapAll(), "plain free tagged down ext up")
        opening = true
        equal(tapAll(), "free tagged ext")
        hold(450, 0.1)
        near(ext.transform.localScale.x, 0.9)
        release(0.1)
        near(ext.transform.localScale.x, 1)
        opening = not taken()
    )");
    // The flag opening is false again by now: taken returns a string, which counts as true in Lua
    // even when empty, so negating it resets the flag and empties the record at once. What is
    // stopped below is stopped by the cover alone, and that includes the click of ext, which
    // ignored opening.
    CoverWithToolkit();
    Play(R"(equal(tapAll(), "free tagged"))");
}

TEST_F(LuaBehaviourTest, AFunctionMayReplaceItsBindingOrDestroyThePanelAndNothingIsKeptAlive) {
    ShowShop(R"({"name": "a", "components": [{"type": "Image"}, {"type": "Button"}]})");
    // The first tap rebinds the button from inside its own function, the second destroys the panel
    // and still runs on to its note, and the third finds nothing to press. The table watched has
    // weak keys, so an entry left after the collection would mean that something still holds a
    // table given to a binding.
    Play(R"(
        local button, watched = part("Shop/a", Engine.Button), setmetatable({}, { __mode = "k" })
        local function watch(value) watched[value] = true return value end
        shop:AddClick(button, watch {}, function()
            note("first")
            shop:AddClick(button, watch {}, function()
                Engine.Object.Destroy(shop.object)
                note("second")
            end)
        end)
        for _ = 1, 3 do tap(0) end
        equal(taken(), "first second")
        collectgarbage()
        equal(next(watched), nil)
    )");
    EXPECT_THAT(Lines(), testing::Contains("~Shop was destroy!"));
}

TEST_F(LuaBehaviourTest, FieldsTakeOneBindingAndClearingIsForGood) {
    ShowShop(R"({"name": "a", "components": [{"type": "InputField"}, {"type": "Toggle"}, {"type": "ButtonExtension"},
                                             {"type": "IPointExtension"}]})");
    // A second end-edit binding is refused with an error, but a second AddClick replaces the
    // first, even from another component of the same object. RemoveInputFieldEndEdit takes the
    // change listener away too, which is why the work on y gives the toggle alone. After
    // ClearLuaEvent nothing is reported and adding raises, while removing does not.
    Lua(R"(
        local field, toggle = part("Shop/a", Engine.InputField), part("Shop/a", Engine.Toggle)
        local function says(word) return function(_, value) note(word, value) end end
        shop:AddInputFieldChangeEndEdit(field, Shop, says "change", says "end")
        raises("already bound", shop.AddInputFieldEndEdit, shop, field, Shop, says "again")
        shop:AddToggleClick(toggle, Shop, says "toggle")
        local function work(text)
            field.text = text
            toggle.isOn = not toggle.isOn
            field:BeginEditing()
            field:EndEditing()
            return taken()
        end
        equal(work "x", "change x toggle true end x")
        shop:RemoveInputFieldEndEdit(field)
        equal(work "y", "toggle false")

        local first, second = part("Shop/a", ButtonExtension), part("Shop/a", IPointExtension)
        shop:AddClick(first, Shop, function() note("first") end)
        shop:AddClick(second, Shop, function() note("second") end)
        first.onClick:Raise()
        second.onClick:Raise()
        equal(taken(), "second")

        shop:ClearLuaEvent()
        equal(work "z", "")
        raises("cleared", shop.AddToggleClick, shop, toggle, Shop, says "late")
        shop:RemoveToggleClick(toggle)
    )");
}

TEST_F(LuaBehaviourTest, AnImageThatFailedToLoadGetsItsAlphaBackWithTheNextSuccess) {
    LocalServices services{*this};
    WriteFile("server/a.png", Png(6, 2));
    // This file does arrive, but it is no picture, so it has to fail like the missing one.
    WriteFile("server/page.html", "<html>");
    SetGlobal("site", services.web.Url("/"));
    ShowShop(R"({"name": "a", "components": [{"type": "Image", "color": [1, 0, 0, 0.5]}]},
                {"name": "b", "components": [{"type": "RawImage"}]})");
    // Two failures run in a row: each leaves the alpha at 0, and the 0 left by the first must not
    // be taken for the authored value, or the later success would restore 0 in place of 0.5. The
    // width of 6 comes from the PNG written above.
    Play(R"(
        local image, raw = part("Shop/a", Engine.Image), part("Shop/b", Engine.RawImage)
        for _, file in ipairs { "missing.png", "page.html" } do
            Engine.WaitFor(shop:DownSprite(image, site .. file))
            assert(image.color.a == 0 and not image.sprite)
        end
        shop:SetImageNetResource(image, site .. "a.png")
        Engine.WaitUntil(function() return image.sprite ~= nil end)
        equal(image.color.a, 0.5)

        shop:SetRawImageNetResource(raw, site .. "a.png", function() width = raw.texture.width end)
        Engine.WaitUntil(function() return width == 6 end)
    )");
    EXPECT_EQ(std::ranges::count(Lines(), "=========DownSprite失败======="), 2);
}

// Each road holds one downloaded picture while many more are downloaded, dropped and collected.
TEST_F(LuaBehaviourTest, ADownloadedPictureLastsWhateverHoldsIt) {
    LocalServices services{*this};
    WriteFile("server/a.png", Png(6, 2));
    WriteFile("content/stand.template.json", R"({"name": "stand", "components": [{"type": "SpriteRenderer"}]})");
    SetGlobal("site", services.web.Url("/a.png"));
    // This is the loaded template itself, which is never spawned here, so a picture put on it has
    // no scene object to hold it.
    SetGlobal("template", static_cast<SceneObject*>(Content().Load("stand.template.json", TypeOf<SceneObject>())));
    ShowShop(R"({"name": "a", "components": [{"type": "Image"}]},
                {"name": "b", "active": false, "components": [{"type": "SpriteRenderer"}, {"type": "BuildingMsg"}]})");
    // Each road is a name, a function that stores a picture and one that reads its texture back.
    // All are filled first; then three rounds of 20 downloads, each with a full collection and two
    // frames, give a wrongly freed picture time to go. The newproxy lines make a value that
    // nothing holds: its __gc runs in a collection and puts the picture into a global. The pcall
    // turns a lost picture into a message that names its road, where a kept one reads 6, the width
    // of the PNG.
    Play(R"(
        local image, stand = part("Shop/a", Engine.Image), part("Shop/b", Engine.SpriteRenderer)
        local building = part("Shop/b", BuildingMsg)
        local function download()
            Engine.WaitFor(shop:DownSprite(image, site))
            return image.sprite
        end
        local function shown(s) return s.texture end
        local roads = {
            {"an inactive component", function(s) stand.sprite = s end, function() return shown(stand.sprite) end},
            {"a template", function(s) template:GetComponent(Engine.SpriteRenderer).sprite = s end,
                function() return shown(template:GetComponent(Engine.SpriteRenderer).sprite) end},
            {"a global", function(s) kept = s end, function() return shown(kept) end},
            {"a manager's map", function(s) BaseBehaviour.dataMgr.headObj["k"] = s end,
                function() return shown(BaseBehaviour.dataMgr.headObj["k"]) end},
            {"a map of lists", function(s) building.dic2Uobjs["k"] = {s} end,
                function() return shown(building.dic2Uobjs["k"][1]) end},
            {"a load's value", function(s) load = LoaderBytesVO.New(true, "x", "x") load.data = s end,
                function() return shown(load.data) end},
            {"a property block", function(s) block = Engine.PropertyBlock.New() block:SetTexture("_MainTex", s.texture) end,
                function() return block:GetTexture("_MainTex") end},
            {"a sprite that a finaliser brings back", function(s)
                getmetatable(newproxy(true)).__gc = function() back = s end
            end, function() return shown(back) end},
            {"a block that a finaliser brings back", function(s)
                local b = Engine.PropertyBlock.New()
                b:SetTexture("_MainTex", s.texture)
                getmetatable(newproxy(true)).__gc = function() backBlock = b end
            end, function() return backBlock:GetTexture("_MainTex") end},
        }
        for _, road in ipairs(roads) do road[2](download()) end
        for round = 1, 3 do
            for _ = 1, 20 do download() end
            collectgarbage("collect")
            Engine.WaitFrames(2)
        end
        for _, road in ipairs(roads) do
            local ok, texture = pcall(road[3])
            equal(road[1] .. " " .. (ok and texture.width or tostring(texture)), road[1] .. " 6")
        end
    )");
}

// Whatever a download leaves behind is freed, however many there are, and a finaliser that raises stops no download.
TEST_F(LuaBehaviourTest, DownloadedPicturesThatNothingHoldsAreFreed) {
    LocalServices services{*this};
    WriteFile("server/a.png", Png(6, 2));
    SetGlobal("site", services.web.Url("/a.png"));
    ShowShop(R"({"name": "a", "components": [{"type": "Image"}]})");
    // Each copy gets a sprite and a texture, so 280 of them would leave 560 objects if nothing
    // were freed, far beyond the 160 allowed. In the second half 70 pictures are left to script
    // values while the collector is stopped, so they pile up until the restart; ending fewer than
    // 70 above the start shows that the raising finaliser did not end the clean-up. The check on
    // alpha confirms that each download succeeded.
    Play(R"(
        local image = part("Shop/a", Engine.Image)
        local function downloadOnto(target, read)
            Engine.WaitFor(shop:DownSprite(target, site))
            if read then return target.sprite end
        end
        local function onCopies(count)
            for _ = 1, count do
                local copy = Engine.Object.Instantiate(image.object)
                downloadOnto(copy:GetComponent(Engine.Image), true)
                Engine.Object.Destroy(copy)
            end
            Engine.WaitFrames(2)
            return Engine.Object.liveCount
        end
        local after20 = onCopies(20)
        near(onCopies(280), after20, 2 * (16 + 64))  -- A sprite and its texture, for each that the budgets let wait.

        -- Only script values, now garbage, hold these; the collection that frees them, once the collector runs
        -- again, meets a finaliser that raises.
        collectgarbage("stop")
        do getmetatable(newproxy(true)).__gc = function() error("a finaliser raised") end end
        local before = Engine.Object.liveCount
        for _ = 1, 70 do
            downloadOnto(image, true)
            equal(image.color.a, 1)
        end
        Engine.WaitFrames(2)
        collectgarbage("restart")
        Engine.WaitFrames(30)
        assert(Engine.Object.liveCount < before + 70)
    )");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("a finaliser raised")));
}

// A script that has stopped the collector keeps it stopped: no download, look or collection of the game's starts it.
TEST_F(LuaBehaviourTest, AStoppedCollectorStaysStopped) {
    LocalServices services{*this};
    WriteFile("server/a.png", Png(6, 2));
    WriteFile("package/Resources/Yard.scene.json", "{}");
    SceneLoader::SetBuiltIn({"Resources/Yard.scene.json"});
    SetGlobal("site", services.web.Url("/a.png"));
    ShowShop(R"({"name": "a", "components": [{"type": "Image"}]})");
    const std::pair<const char*, std::function<void()>> roads[] = {
        {"downloads and the looks at them", [] {}},
        {"the game's own request to free memory", [&] { Lua("Velmor.Utility.Util.ClearMemory()"); }},
        {"a single scene load",
         [&] {
             SceneLoader::LoadAsync("Yard", SceneMode::Single);
             Step(3);
         }},
    };
    for (const auto& [road, take] : roads) {
        // Only script values hold these pictures, so each look asks the collector for work.
        Play(R"(
            collectgarbage("stop")
            local image = part("Shop/a", Engine.Image)
            for _ = 1, 20 do
                Engine.WaitFor(shop:DownSprite(image, site))
                local _ = image.sprite
            end
            Engine.WaitFrames(3)
        )");
        take();
        EXPECT_FALSE(Eval<bool>("collectgarbage('isrunning')")) << road;
        // Lets the pictures of this road be collected and starts the next road from a running
        // collector, so that its own stop is what is tested.
        Lua("collectgarbage('restart')");
    }
}

TEST_F(LuaBehaviourTest, AnimationsCallBackOncePerEnd) {
    WriteFile("content/a.skeleton.json", R"({"animations": {"wave": 0.5}})");
    WriteFile("content/a.controller.json", R"({"layers": [{"name": "Base", "states": [
        {"name": "Idle", "clip": {"length": 9}}, {"name": "Bow", "clip": {"length": 0.5, "loop": true}}]}]})");
    ShowShop(R"({"name": "a", "components": [{"type": "SkeletonGraphic", "data": "a.skeleton.json"},
        {"type": "Animator", "controller": "a.controller.json"}, {"type": "CLuaAnimator"}]})");
    // The clip lasts 0.5 s and loops, so in 1.2 s it ends at 0.5 and 1.0, which gives waved twice;
    // the earlier function was replaced and stays silent. Bow loops as well and is played twice,
    // yet its function runs once in the 2 s.
    Play(R"(
        local figure, actor = part("Shop/a", Engine.SkeletonGraphic), part("Shop/a", Velmor.Component.CLuaAnimator)
        shop:PlaySkeletonGraphicComplete(figure, function() note("replaced") end)
        shop:PlaySkeletonGraphicComplete(figure, function() note("waved") end)
        shop:PlaySkeletonGraphic(figure, "wave", true, true)
        Engine.WaitSeconds(1.2)
        shop:RemovePlaySkeletonGraphicComplete(figure, nil)

        actor:Initialize(Shop, function(self, object) note(self == Shop and object.name) end)
        actor:Play("Bow")
        actor:Play("Bow")
        Engine.WaitSeconds(2)
        equal(taken(), "waved waved a")
    )");
}

TEST_F(LuaBehaviourTest, ALuaComponentReportsItsLifeFromItsFirstActivation) {
    // The second component has no name and reports nothing at all.
    Show(R"({"name": "a", "active": false, "components": [{"type": "CLuaComponent", "componentName": "Lamp"},
                                                          {"type": "CLuaComponent"}]})");
    // Both functions of Main are replaced with recorders: the first sees the component being made,
    // the second the events of its life. Two frames pass so that Start can run before the object
    // is destroyed.
    Play(R"(
        function Main.AddComponent(name, object) note(name, object.name) end
        function Main.CallTableFunc(_, _, event) note(event) end
        local object = part("a", Engine.Transform).object
        object:SetActive(true)
        Engine.WaitFrames(2)
        Engine.Object.Destroy(object)
        Engine.WaitFrames(1)
        equal(taken(), "Lamp a Awake OnEnable Start OnDisable OnDestroy")
    )");
}

TEST_F(LuaBehaviourTest, LevelsSwitchTheResidentScenesAndTheLoaderDoesNotLoop) {
    std::vector<std::string> scenes;
    for (const char* name : {"Init", "Loader", "main", "Login", "Train", "WorldMap"})
        WriteFile("package/" + scenes.emplace_back(fmt::format("Resources/{}.scene.json", name)),
                  R"({"children": []})");
    SceneLoader::SetBuiltIn(scenes);
    // Runs one level change and returns its notes, followed by those of main and Train that are
    // loaded, with ! after the active scene. The call is passed without its end, as the script
    // adds the shared arguments and the closing bracket.
    const auto load = [&](std::string_view call) {
        Play(fmt::format(R"(
            local Helper, Level = Velmor.Utility.LuaHelper, Velmor.Data.LevelType
            function Main.EnterScene(number) note("entered", number) end
            local function says(word) return function(_, level, go) note(word, level:ToInt()) go() end end
            Helper.{}, Main, 0, says "leave", says "enter")
            Engine.WaitSeconds(2))",
                         call));
        std::string resident;
        for (const char* name : {"main", "Train"})
            if (SceneLoader::IsLoaded(name))
                resident += fmt::format(" {}{}", name, SceneLoader::GetActive() == name ? "!" : "");
        return Eval<std::string>("taken()") + resident;
    };
    // Going to the loader runs just the leave function, and no enter follows.
    EXPECT_EQ(load("LoadLevel(Level.Loader"), "leave 1");
    EXPECT_EQ(load("LoadLevel(Level.Main"), "enter 2 entered 2 main!");
    // Building is level 4, but the scene it keeps loaded is Train.
    EXPECT_EQ(load("LoadLevel(Level.Building"), "enter 4 entered 4 Train!");
    // LoadLevelMuti leaves Train loaded and active, and EnterScene is not called.
    EXPECT_EQ(load("LoadLevelMuti(Level.Login"), "enter 3 Train!");
    EXPECT_EQ(load("LoadLevel(Level.Main"), "enter 2 entered 2 main!");
    // Both resident scenes are gone; WorldMap itself is not among the names looked for.
    EXPECT_EQ(load("LoadLevel(Level.WorldMap"), "enter 5 entered 5");
}

TEST_F(LuaBehaviourTest, TheGuideLiftsAButtonOverWhatCoversIt) {
    // The nameless image comes later and covers the button, so a plain tap cannot reach it.
    Show(
        R"({"name": "a", "components": [{"type": "Image"}, {"type": "Button"}]}, {"components": [{"type": "Image"}]})");
    // Of three attempts one gets through: the tap while the guide component is on. The tap after
    // its removal meets the cover, and the raised event finds the binding gone.
    Play(R"(
        local Helper, button = Velmor.Utility.LuaHelper, part("a", Engine.Button)
        Helper.AddButtonClick(button, function(object) note(object.name) end)
        Helper.AddGuideComponent(button.object, 5)
        tap(0)
        Helper.DestroyGuideComponent(button.object)
        tap(0)
        Helper.RemoveButtonClick(button)
        button.onClick:Raise()
        equal(taken(), "a")
    )");
}

}  // namespace
