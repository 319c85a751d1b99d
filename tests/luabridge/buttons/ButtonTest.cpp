/*
 * Presses button components through scripted touches and checks the scale, colour and events that
 * result. A script fetches a component with part, puts the finger down with hold, may move it, and
 * lifts it with release; hold leaves the finger down, so a release has to follow before the next
 * press. The last test works from C++ and checks how one alpha spreads over a tree.
 */
#include "engine/widgets/Canvas.h"
#include "engine/widgets/CanvasRenderer.h"
#include "luabridge/buttons/CCanvasAlpha.h"
#include "support/game/PanelTest.h"

namespace {

using namespace Engine;
using namespace Support;
using ButtonTest = PanelTest;

TEST_F(ButtonTest, AScaleButtonSpringsAndClicksOnlyWhenReleasedUnderThePointer) {
    Show(R"({"name": "a", "scale": [2, 2, 2], "components": [{"type": "Image"}, {"type": "ScaleButton"}],
             "children": [{"name": "btnGraphic"}]})");
    // The pressed scale of 0.9 is absolute, not a share of the authored 2, and btnGraphic grows to
    // 2 / 0.9 so that its overall scale stays 2. The later release rises past 2 and is over after
    // 0.05 + 0.2 + 0.05 = 0.3 s, within the 0.36 s waited; with the revert on it ends at 1, not at
    // 2.
    Play(R"(
        local button, me = part("a", ScaleButton), {}
        local function scale(path) return part(path, Engine.Transform).localScale.x end
        button:SetCheckEvent(me, nil)
        button:AddClick(function(t, object) note(t == me and object.name) end)

        hold(0, 0.2)
        near(scale("a"), 0.9)
        near(scale("a/btnGraphic"), 2 / 0.9)
        Inject.TouchMove(at(300))
        release(0.2)
        near(scale("a"), 2)
        equal(taken(), "")

        button:SetBigScale(3, 3, 3)
        button:SetDoUpScaleRevert(true)
        button:SetScaleTime(0.05, 0.2, 0.05)
        hold(0, 0.2)
        release(0.06)
        assert(scale("a") > 2)
        Engine.WaitSeconds(0.3)
        near(scale("a"), 1)
        equal(taken(), "a")
    )");
}

TEST_F(ButtonTest, ARefusedPressOfAScaleButtonDoesNotInheritTheLastOnesLeave) {
    Show(R"({"name": "a", "tag": "IngoreFgui", "components": [{"type": "Image"}, {"type": "ScaleButton"}]})");
    CoverWithToolkit();
    // The first tap is allowed, and the four after it are each refused for a different reason: the
    // check raises, the check says no, opening is set, and the tag no longer exempts the button
    // from the cover. None may click on the leave given to the first.
    Play(R"(
        local button = part("a", ScaleButton)
        local check = function() return true end
        button:SetCheckEvent({}, function() return check() end)
        button:AddClick(function() note("click") end)
        tap(0)
        equal(taken(), "click")

        check = function() error("broken check") end
        tap(0)
        check = function() return false end
        tap(0)
        check, opening = function() return true end, true
        tap(0)
        opening, button.object.tag = false, "Untagged"
        tap(0)
        equal(taken(), "")
    )");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("broken check")));
}

TEST_F(ButtonTest, ThePointerComponentsTellTheirGesturesApart) {
    Show(R"({"name": "a", "components": [{"type": "Image"}, {"type": "ButtonExtension"}]},
            {"name": "b", "position": [200, 0, 0], "components": [{"type": "Image"}, {"type": "IPointExtension"}]})");
    // A hold of 1.2 s counts as long. ButtonExtension answers it with onPress in place of onClick,
    // and clicks even when a short press is released 300 away; IPointExtension gives onClick on a
    // release over it and onUp on one elsewhere, however long the hold. Disabling the component in
    // mid-press drops the rest of the gesture, and enabling it again does not bring it back.
    Play(R"(
        for _, widget in ipairs { part("a", ButtonExtension), part("b", IPointExtension) } do
            for _, event in ipairs { "onDown", "onPress", "onClick", "onUp" } do
                widget[event]:Add(function() note(event) end)
            end
        end
        for _, case in ipairs {
            -- Pressed at, held for, released at.
            { 0, 0.1, 0, "onDown onClick onUp" },
            { 0, 1.2, 0, "onDown onPress onUp" },
            { 0, 0.1, -300, "onDown onClick onUp" },
            { 0, 1.2, -300, "onDown onPress onUp" },
            { 200, 1.2, 200, "onDown onClick" },
            { 200, 0.1, 400, "onDown onUp" },
        } do
            hold(case[1], case[2])
            Inject.TouchMove(at(case[3]))
            release(0.1)
            equal(taken(), case[4])
        end

        hold(0, 0.1)
        part("a", ButtonExtension).enabled = false
        release(0.1)
        part("a", ButtonExtension).enabled = true
        Engine.WaitSeconds(2)
        equal(taken(), "onDown")
    )");
}

TEST_F(ButtonTest, APressAnimationStaysDownWhenItsPressBecomesADrag) {
    Show(R"({"components": [{"type": "ScrollView"}], "name": "view", "children": [{"name": "a", "scale": [2, 2, 2],
        "components": [{"type": "Image"}, {"type": "ButtonAni", "aniGraphicList": ["#view/a"]}]}]})");
    // A plain release brings the scale back to 2, but a drag leaves it at 1.9 until DoBack. The
    // sum of 3 checks two values at once: red 1 plus scale 2, with no frame in between.
    Play(R"(
        local image = part("view/a", Engine.Image)
        hold(0, 0.1)
        near(image.color.r, 200 / 255)
        release(0.1)
        near(image.transform.localScale.x, 2)
        Engine.WaitFor(Inject.Drag(at(0), at(50)))
        near(image.transform.localScale.x, 1.9)
        part("view/a", ButtonAni):DoBack(false)
        equal(image.color.r + image.transform.localScale.x, 3)
    )");
}

TEST_F(ButtonTest, OneAlphaFadesTheActiveWidgetsOfATree) {
    SceneObject& root = Show(R"({"name": "a", "components": [{"type": "Image"}, {"type": "CCanvasAlpha"}], "children": [
        {"name": "on", "components": [{"type": "Image"}]}, {"name": "off", "active": false, "components": [{"type": "Image"}]}]})");
    Step();
    Part<CCanvasAlpha>(root, "a").alpha = 0.5f;
    Part<CCanvasAlpha>(root, "a").blocksRaycasts = false;
    Step();
    EXPECT_EQ(Part<CanvasRenderer>(root, "a/on").alpha, 0.5f);
    // An inactive child is skipped and keeps its own alpha.
    EXPECT_EQ(Part<CanvasRenderer>(root, "a/off").alpha, 1);
    EXPECT_FALSE(Part<Image>(root, "a").raycastTarget);
}

}  // namespace
