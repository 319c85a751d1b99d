/*
 * Drags across a horizontal scroll view and checks on which page it comes to rest and which page
 * changes it reports. Each test builds a view with one paging component, then plays a script that
 * injects touches, waits for the view to settle and compares the noted pages and the scroll
 * position. With n pages, page p rests at p / (n - 1).
 */
#include "support/game/PanelTest.h"

namespace {

using namespace Support;

class PagerTest : public PanelTest {
public:
    /// A view of width 1000 over a row of pages as wide, with that component. Scripts have `view` and `pager`.
    void ShowPages(int count, const std::string& pager, const std::string& inFirstPage = "") {
        // Children are given to the first page alone; the others stay empty.
        std::string pages;
        for (int i = 0; i < count; ++i)
            pages += std::string(i ? "," : "") +
                     R"({"components": [{"type": "RectTransform", "sizeDelta": [1000, 100]}], "children": [)" +
                     (i ? "" : inFirstPage) + "]}";
        Show(R"({"name": "view", "components": [{"type": "RectTransform", "sizeDelta": [1000, 1000]}, {"type": "Image"},
            {"type": "ScrollView", "content": "#view/row", "vertical": false, "movement": "Clamped", "inertia": false},
            )" +
             pager + R"(], "children": [{"name": "row", "components": [{"type": "RectTransform", "sizeDelta": [)" +
             std::to_string(count * 1000) + R"(, 100]}], "children": [)" + pages + "]}]}");
        // The lookup tries both kinds of pager, as a view has one of them. `drag` starts near the
        // edge it moves away from and measures `by` from the grip, after the 20 units that begin
        // the drag. With `flick`, the finger lifts at a point further on than its last move.
        Lua(R"(
            view = part("view", Engine.ScrollView)
            pager = part("view", PageView) or part("view", ScrollViewPage)
            pager:SetLuaPageChanged(function(page) note(page) end)

            -- The first step only begins the drag. The last, `flick`, comes with the lift.
            function drag(by, flick)
                local start = by > 0 and -450 or 450
                local grip = start + (by > 0 and 20 or -20)
                Inject.TouchDown(at(start, 300))
                Engine.WaitFor(Inject.TouchMove(at(grip, 300)))
                Engine.WaitFor(Inject.TouchMove(at(grip + by, 300)))
                Engine.WaitFor(Inject.TouchUpAt(at(grip + by + (flick or 0), 300)))
                Engine.WaitSeconds(0.5)
            end
        )");
    }
};

TEST_F(PagerTest, APageViewGoesOnAfterALongDragAndBackAfterAShortOne) {
    ShowPages(3, R"({"type": "PageView"})");
    // The first page in each report comes from `pageTo`, the second from the drag, even where the
    // page stays the same: { 1, -100, 1 } gives "1 1". A drag of 100 springs back and one of 200
    // turns the page. At the ends, and after a drag longer than a page, the result stays within 0
    // to 2. Page 7 reports nothing and moves nothing.
    Play(R"(
        -- From page, drag, to page.
        for _, case in ipairs { { 1, -100, 1 }, { 1, -300, 2 }, { 1, 300, 0 }, { 1, 100, 1 }, { 0, -200, 1 },
                                { 0, 300, 0 }, { 2, -300, 2 }, { 1, -1200, 2 } } do
            pager:pageTo(case[1])
            drag(case[2])
            equal(taken(), case[1] .. " " .. case[3])
            near(view.horizontalPosition, case[3] / 2)
        end
        pager:pageTo(7)
        equal(taken(), "")
    )");
    EXPECT_THAT(Lines(Engine::LogKind::Warning), testing::ElementsAre("页码不存在"));
}

TEST_F(PagerTest, APageViewOfOnePageStaysOnIt) {
    ShowPages(1, R"({"type": "PageView"})");
    // One page fits the view exactly and could not move, so the row is widened to 1500 to leave
    // 500 units to scroll.
    Play(R"(
        view.content.sizeDelta = Engine.Vec2.New(1500, 100)
        view.horizontalPosition = 0
        drag(-300)
        equal(taken(), "0")
    )");
}

TEST_F(PagerTest, APaddedPagerTurnsOnAFlickAndNeverRestsOnAPad) {
    ShowPages(5, R"({"type": "ScrollViewPage", "inertiaVelocityCurve": [[0, 0], [0.2, 1]]})");
    // Before the positions are calculated a drag reports nothing. Of the five pages the first and
    // the last are pads, so the pager rests on 1 to 3, at a quarter of the range per page. A slow
    // drag of 100 returns, but 50 with a flick of 30 turns the page, except towards a pad: { 3,
    // -50, -30, 3 }. With one child left active, page 0 is what remains.
    Play(R"(
        drag(-500)
        equal(taken(), "")
        pager:CalculatePagePosList()

        -- From page, drag, flick, to page.
        for _, case in ipairs { { 2, -50, -30, 3 }, { 3, -50, -30, 3 }, { 2, 50, 30, 1 }, { 1, 50, 30, 1 },
                                { 2, -100, 0, 2 }, { 2, -400, 0, 3 }, { 1, 300, 0, 1 } } do
            pager:SetPageIndex(case[1], false)
            Engine.WaitFrames(2)
            drag(case[2], case[3])
            equal(taken(), table.concat({ case[1], case[1], case[4] }, " "))
            near(view.horizontalPosition, case[4] / 4)
        end

        for i = 2, 5 do view.content.children[i].object:SetActive(false) end
        pager:CalculatePagePosList()
        drag(-400)
        equal(taken(), "0")
    )");
}

TEST_F(PagerTest, AnInnerListHandsDragsAcrossItsAxisToThePager) {
    // The list is 4000 wide, so it lies under the finger on page 1 as well, and every touch here
    // strikes it before the pager.
    ShowPages(3, R"({"type": "ScrollViewPageEx"})", R"({"name": "list", "components": [
        {"type": "RectTransform", "sizeDelta": [4000, 900]}, {"type": "Image"}, {"type": "MyScrollRect", "horizontal": false}]})");
    // The mostly vertical drag belongs to the list, so the pager notes nothing. The horizontal one
    // reaches the pager, which reports through the end hook and not through the page hook. The row
    // can scroll 3000 - 1000 = 2000 units, so 0.875 is 1750, which is 750 past page 1.
    Play(R"(
        pager:CalculatePagePosList()
        pager:SetOnEndDrag(function(page) note("end", page) end)
        pager:SetPageIndex(1, true)
        Engine.WaitFrames(2)
        near(view.horizontalPosition, 0.5)
        equal(taken(), "1")

        Engine.WaitFor(Inject.Drag(at(0, 0), at(50, 300)))
        equal(taken(), "")
        drag(-405)
        equal(taken(), "end 2")
        near(view.horizontalPosition, 0.875)
    )");
}

}  // namespace
