#pragma once

#include "core/framework/BaseManager.h"

namespace Velmor::Manager {

/// Conducts start-up.
class GameManager : public BaseManager {
public:
    void Initialize() override;

    /// Rates the device and stores the scene graphics level, unless one is stored already.
    static void InitSceneGraphics();

    /// Raised after `Main.OnInitOK`: from then on the scripts drive the game.
    Engine::Event<> scriptsStarted;

private:
    Engine::Routine StartScripts();
};

}  // namespace Velmor::Manager
