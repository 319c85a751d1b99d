#pragma once

#include "support/Touches.h"
#include "support/game/GameTest.h"

namespace Support {

/// A `GameTest` for scripts that work widgets. Once a panel is shown they have these; `x` is in pixels from the
/// screen's centre:
///
/// | `part(path, type)`                          | A component below the canvas                        |
/// | `at(x[, y])`                                | A screen point                                      |
/// | `tap(x)`, `hold(x, s)`, `release(s)`        | A finger, and the seconds to wait after it          |
/// | `note(...)`, `taken()`                      | Writes words down; answers and forgets them         |
/// | `opening`                                   | What the UI manager's `IsOpeningWin` answers        |
class PanelTest : public GameTest {
public:
    PanelTest();

    /// As `SpawnCanvas`.
    Engine::SceneObject& Show(const std::string& children) { return SpawnCanvas(*this, children); }

    /// Puts something of the toolkit's under every touch, behind the widgets.
    void CoverWithToolkit();
};

}  // namespace Support
