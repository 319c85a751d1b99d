// The part of BaseBehaviour that knows every manager.

#include <atomic>

#include "camera/control/CameraManager.h"
#include "content/bundles/ResourceManager.h"
#include "content/fonts/FontManager.h"
#include "content/shaders/ShaderManager.h"
#include "content/sound/SoundManager.h"
#include "content/update/CfgUpdateManager.h"
#include "content/update/ExtractManager.h"
#include "content/update/UpdateManager.h"
#include "core/managers/CheckTextLengthManager.h"
#include "core/managers/DataManager.h"
#include "core/managers/HandlerManager.h"
#include "core/pools/ObjectManager.h"
#include "core/startup/GameManager.h"
#include "core/timers/CTimer.h"
#include "engine/base/Lasting.h"
#include "luabridge/facades/CSUtilManager.h"
#include "luabridge/state/LuaManager.h"
#include "platform/network/NetworkManager.h"
#include "platform/sdk/VelmorSDKManager.h"
#include "simulation/ai/AIManager.h"
#include "simulation/kitchen/KitchenManager.h"
#include "tables/TableManager.h"

using namespace Velmor::Manager;

namespace {

// Looks a manager up by its type and keeps the pointer in a static of its own for each T, so later
// calls skip the search. While the lookup yields null nothing is settled, and the next call asks
// again.
template <class T>
T* Cached() {
    static std::atomic<T*> manager = nullptr;
    // Two threads may both see null and both look the manager up; the atomic keeps their stores
    // from being a data race. The pointer is not reset here once it is set, so a registered
    // manager must not be deleted or swapped while these getters are in use.
    if (!manager) manager = BaseBehaviour::GetManager<T>();
    return manager;
}

}  // namespace

// Creates one instance of each type in the pack. The fold over the comma operator runs from left
// to right, so the order of the template arguments is the order of construction and of the entries
// in the list.
template <class... Ts>
void BaseBehaviour::AddManagers() {
    const auto add = []<class T>(std::type_identity<T>) {
        std::string name = NameOf(typeid(T));
        // The test comes before the instance is made, so a duplicate constructs nothing. The
        // managers added before it stay registered.
        if (GetManager(name)) throw Engine::Error("the manager {} is already registered", name);
        // The constructor runs before its entry is in the list, so a manager cannot find itself by
        // name there, though it can find those named before it.
        Managers().push_back({std::move(name), new T()});
    };
    (add(std::type_identity<Ts>()), ...);
}

void BaseBehaviour::Initialize() {
    AddManagers<VelmorSDKManager, GameManager, SoundManager, NetworkManager, ResourceManager, ObjectManager,
                HandlerManager, ExtractManager, LuaManager, UpdateManager, CfgUpdateManager, ShaderManager, FontManager,
                CameraManager, AIManager, KitchenManager, CSUtilManager, CheckTextLengthManager, DataManager>();
    // These two are not created by AddManagers. They come from their own Create functions, and go
    // in under fixed names without the duplicate test.
    ExtManagers().push_back({"TimerManager", timerMgr()});
    ExtManagers().push_back({"TableManager", tableMgr()});
}

// The getters below share Cached and differ only in the type. A caller that may run before
// Initialize has to test the result for null, as Util::CallWith does.
VelmorSDKManager* BaseBehaviour::velmorsdkMgr() { return Cached<VelmorSDKManager>(); }
GameManager* BaseBehaviour::gameMgr() { return Cached<GameManager>(); }
SoundManager* BaseBehaviour::soundMgr() { return Cached<SoundManager>(); }
NetworkManager* BaseBehaviour::networkMgr() { return Cached<NetworkManager>(); }
ResourceManager* BaseBehaviour::resMgr() { return Cached<ResourceManager>(); }
ObjectManager* BaseBehaviour::objMgr() { return Cached<ObjectManager>(); }
HandlerManager* BaseBehaviour::handlerMgr() { return Cached<HandlerManager>(); }
ExtractManager* BaseBehaviour::extractMgr() { return Cached<ExtractManager>(); }
LuaManager* BaseBehaviour::luaMgr() { return Cached<LuaManager>(); }
UpdateManager* BaseBehaviour::updateMgr() { return Cached<UpdateManager>(); }
CfgUpdateManager* BaseBehaviour::cfgUpdateMgr() { return Cached<CfgUpdateManager>(); }
ShaderManager* BaseBehaviour::shaderMgr() { return Cached<ShaderManager>(); }
FontManager* BaseBehaviour::fontMgr() { return Cached<FontManager>(); }
CameraManager* BaseBehaviour::cameraMgr() { return Cached<CameraManager>(); }
AIManager* BaseBehaviour::aiManager() { return Cached<AIManager>(); }
KitchenManager* BaseBehaviour::kitchenManager() { return Cached<KitchenManager>(); }
CSUtilManager* BaseBehaviour::utilMgr() { return Cached<CSUtilManager>(); }
CheckTextLengthManager* BaseBehaviour::checkTextLengthMgr() { return Cached<CheckTextLengthManager>(); }
DataManager* BaseBehaviour::dataMgr() { return Cached<DataManager>(); }

// This goes round Cached, because the timer service is not among the types given to AddManagers.
// Create hands out the same instance at every call, before Initialize as well.
Velmor::Component::CTimer* BaseBehaviour::timerMgr() { return Velmor::Component::CTimer::Create(); }
TableManager* BaseBehaviour::tableMgr() { return TableManager::Create(); }
