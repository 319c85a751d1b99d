#include "platform/modules/BaseModule.h"

#include "platform/bridge/GameSDK.h"

namespace SDK::Scripts::Module {

BaseModule::BaseModule() {
    Bridge().gamePlatEvent.Add([this](std::string_view methonName, int code, const std::string& data) {
        OnPlatEventBack(methonName, code, data);
    });
}

Plat::BaseGamePlat& BaseModule::Bridge() { return App::GameSDK::GamePlat(); }

}  // namespace SDK::Scripts::Module
