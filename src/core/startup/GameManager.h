#pragma once

#include "core/framework/BaseManager.h"

namespace Velmor::Manager {

/// Conducts start-up.
class GameManager : public BaseManager {
public:
    /// Rates the device and stores the scene graphics level, unless one is stored already.
    static void InitSceneGraphics();
};

}  // namespace Velmor::Manager
