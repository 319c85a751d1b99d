#pragma once

namespace Fgui {

/// The game's glue to the UI toolkit.
class FUIMgr {
public:
    /// Whether the current touch is on an element of the toolkit, whose name it then logs.
    static bool IsClickUI();
};

}  // namespace Fgui
