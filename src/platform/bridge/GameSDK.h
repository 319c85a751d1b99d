#pragma once

#include "platform/bridge/BaseGamePlat.h"

namespace SDK::Scripts::Module {
class ModuleManager;
}

namespace SDK::Scripts::App {

/// The way in to the platform. Its parts are made at first use, and live for the process. Making one reaches for the
/// others, so each may be asked for again meanwhile. Main thread only.
class GameSDK {
public:
    /// Makes the scene object that receives the host's messages, once, and answers its name.
    static std::string_view Run();

    static Plat::BaseGamePlat& GamePlat();
    static Module::ModuleManager& ModuleMgr();
};

}  // namespace SDK::Scripts::App
