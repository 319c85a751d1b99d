#pragma once

#include "core/framework/BaseManager.h"

namespace Velmor::Manager {

/// The registry's place for keyboard directions. The game is played by touch, so nothing starts it.
class HandlerManager : public BaseManager {
public:
    void Initialize() override { isOnUpdate = true; }

    bool isRunning = false;
};

}  // namespace Velmor::Manager
