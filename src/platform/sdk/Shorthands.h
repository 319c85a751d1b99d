#pragma once

#include "platform/bridge/GameSDK.h"
#include "platform/modules/ModuleManager.h"
#include "platform/sdk/VelmorSDKManager.h"
#include "platform/utils/Debuger.h"
#include "platform/utils/Mask.h"

// What the source files of the platform manager share.
namespace Velmor::Manager::Sdk {

using SDK::Scripts::App::GameSDK;
using SDK::Scripts::Plat::platActionID;

inline std::string Ask(platActionID action, std::string_view text = "") {
    return GameSDK::GamePlat().DoAction(action, text);
}

template <class T>
T& Module() {
    return GameSDK::ModuleMgr().Require<T>();
}

template <class... Args>
void CallIfGiven(const Script::Function& function, const Args&... args) {
    if (function) function(args...);
}

}  // namespace Velmor::Manager::Sdk
