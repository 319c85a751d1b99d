/*
 * Defines the Lua helpers once for each test, and can add a toolkit element for touches to meet.
 * The helpers look up the canvas and `opening` when called, so a script may set `opening` at any
 * time, but `part` needs a shown panel.
 */
#include "support/game/PanelTest.h"

#include "engine/toolkit/Graph.h"
#include "engine/toolkit/Root.h"

namespace Support {

PanelTest::PanelTest() {
    // `note` counts with `select("#", ...)`, so a nil is written down as well: after `note(1,
    // nil)`, `taken()` answers "1 nil".
    Lua(R"(
        Inject = Engine.Inject
        UIMgr = { IsOpeningWin = function() return opening end }
        function part(path, type) return Engine.SceneObject.Find("UICanvas").transform:Find(path):GetComponent(type) end
        function at(x, y) return Engine.Vec2.New(540 + x, 960 + (y or 0)) end
        function tap(x) Engine.WaitFor(Inject.Tap(at(x))) end
        function hold(x, seconds) Engine.WaitFor(Inject.TouchDown(at(x))) Engine.WaitSeconds(seconds) end
        function release(seconds) Engine.WaitFor(Inject.TouchUp()) Engine.WaitSeconds(seconds) end

        local words = {}
        function note(...) for i = 1, select("#", ...) do words[#words + 1] = tostring((select(i, ...))) end end
        function taken()
            local text = table.concat(words, " ")
            words = {}
            return text
        end
    )");
}

void PanelTest::CoverWithToolkit() {
    using namespace Engine::Toolkit;
    auto& sheet = Element::Make<Graph>("sheet");
    Root::Instance().AddChild(sheet);
    sheet.DrawRect(4000, 4000, 0, Engine::Color::white, Engine::Color::white);
}

}  // namespace Support
