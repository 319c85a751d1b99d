#include "platform/bridge/GameSDK.h"

#include "platform/bridge/App.h"
#include "platform/bridge/GamePlatAndroid.h"
#include "platform/modules/ModuleManager.h"
#include "platform/utils/Debuger.h"

namespace SDK::Scripts::App {
namespace {

constexpr std::string_view objectName = "GameSDK";

bool hasRun = false;
Plat::BaseGamePlat* bridge = nullptr;
Module::ModuleManager* modules = nullptr;

}  // namespace

std::string_view GameSDK::Run() {
    if (!std::exchange(hasRun, true)) {
        App::CreateSDK(objectName);
        Utils::Debuger::SetLogType(Utils::Debuger::LogType::debug);
    }
    return objectName;
}

Plat::BaseGamePlat& GameSDK::GamePlat() {
    if (!bridge) {
        bridge = new Plat::GamePlatAndroid();
        bridge->RegisterListing(Run());
    }
    return *bridge;
}

Module::ModuleManager& GameSDK::ModuleMgr() {
    Run();  // Its start event makes the modules, so the test comes after it.
    if (!modules) {
        modules = new Module::ModuleManager();
        modules->OnInit();
    }
    return *modules;
}

}  // namespace SDK::Scripts::App
