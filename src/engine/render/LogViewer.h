#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// The window on the log inside the game. It keeps whether it is shown, and draws nothing.
class LogViewer : public Component {
public:
    void Show() { shown = true; }
    void Hide() { shown = false; }
    bool IsShown() const { return shown; }

private:
    bool shown = false;
};

}  // namespace Engine
