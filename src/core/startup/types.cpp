/*
 * Describes the start-up classes to the engine's type registry: the behaviour and manager bases,
 * ManagementCenter, GameManager and the Main component. DescribeStartupTypes is the entry point
 * and runs DescribeRegistry first, so BaseManager is described before GameManager names it as its
 * base. The strings are the names given to the registry, separate from the C++ identifiers, so
 * renaming a member in C++ does not rename its entry. Where a function is overloaded or its shape
 * does not fit, a small lambda stands in for it.
 */
#include "camera/control/CameraManager.h"
#include "content/fonts/FontManager.h"
#include "content/shaders/ShaderManager.h"
#include "content/sound/SoundManager.h"
#include "content/update/CfgUpdateManager.h"
#include "content/update/ExtractManager.h"
#include "content/update/UpdateManager.h"
#include "core/framework/ManagementCenter.h"
#include "core/managers/CheckTextLengthManager.h"
#include "core/managers/DataManager.h"
#include "core/startup/GameManager.h"
#include "core/startup/Main.h"
#include "engine/scene/SceneObject.h"
#include "engine/types/Describer.h"
#include "luabridge/facades/CSUtilManager.h"
#include "luabridge/state/LuaManager.h"
#include "platform/sdk/VelmorSDKManager.h"
#include "simulation/ai/AIManager.h"
#include "simulation/kitchen/KitchenManager.h"
#include "tables/TableManager.h"

using namespace Engine;
using Velmor::Manager::BaseManager;
using Velmor::Manager::GameManager;

namespace {

// Describes the classes that the other descriptions build on. BaseBehaviour comes first because
// BaseManager names it as its base.
void DescribeRegistry(Types& types) {
    // The lambdas that take an unused BaseBehaviour& offer static functions as methods of an
    // instance. The one for GetManager picks the overload that takes a name, since the bare
    // address would be ambiguous beside the template. A manager getter from Registry.cpp is
    // offered only if it has a line of its own here; networkMgr and timerMgr, for example, have
    // none.
    types.Class<BaseBehaviour>("BaseBehaviour")
        .Method<[](BaseBehaviour&, const Object& source) -> Object& { return BaseBehaviour::Instantiate(source); }>(
            "Instantiate")
        .Method<[](BaseBehaviour&, Routine routine) { return BaseBehaviour::StartCoroutine(std::move(routine)); }>(
            "StartCoroutine")
        .Method<[](BaseBehaviour&, const Routine& routine) { BaseBehaviour::StopCoroutine(routine); }>("StopCoroutine")
        .Static<&BaseBehaviour::Destroy>("Destroy", 0)
        .Static<&BaseBehaviour::Initialize>("Initialize")
        .Static<[](std::string_view name) { return BaseBehaviour::GetManager(name); }>("GetManager")
        .Static<&BaseBehaviour::GetExtManager>("GetExtManager")
        .Static<&BaseBehaviour::OnUpdate>("OnUpdate")
        .Static<&BaseBehaviour::OnLateUpdate>("OnLateUpdate")
        .StaticProperty<&BaseBehaviour::velmorsdkMgr>("velmorsdkMgr")
        .StaticProperty<&BaseBehaviour::gameMgr>("gameMgr")
        .StaticProperty<&BaseBehaviour::soundMgr>("soundMgr")
        .StaticProperty<&BaseBehaviour::extractMgr>("extractMgr")
        .StaticProperty<&BaseBehaviour::luaMgr>("luaMgr")
        .StaticProperty<&BaseBehaviour::updateMgr>("updateMgr")
        .StaticProperty<&BaseBehaviour::cfgUpdateMgr>("cfgUpdateMgr")
        .StaticProperty<&BaseBehaviour::shaderMgr>("shaderMgr")
        .StaticProperty<&BaseBehaviour::fontMgr>("fontMgr")
        .StaticProperty<&BaseBehaviour::cameraMgr>("cameraMgr")
        .StaticProperty<&BaseBehaviour::aiManager>("aiManager")
        .StaticProperty<&BaseBehaviour::kitchenManager>("kitchenManager")
        .StaticProperty<&BaseBehaviour::utilMgr>("utilMgr")
        .StaticProperty<&BaseBehaviour::checkTextLengthMgr>("checkTextLengthMgr")
        .StaticProperty<&BaseBehaviour::dataMgr>("dataMgr")
        .StaticProperty<&BaseBehaviour::tableMgr>("tableMgr");

    // The second template argument names the base class. The two flags are described as fields, so
    // they can be changed through the description as well as by an override of Initialize.
    types.Class<BaseManager, BaseBehaviour>("Velmor.Manager.BaseManager")
        .Field<&BaseManager::isOnUpdate>("isOnUpdate")
        .Field<&BaseManager::isOnLateUpdate>("isOnLateUpdate")
        .Method<&BaseManager::Initialize>("Initialize")
        .Method<&BaseManager::OnUpdate>("OnUpdate")
        .Method<&BaseManager::OnLateUpdate>("OnLateUpdate")
        .Method<&BaseManager::OnDispose>("OnDispose");

    // No base is named, so BaseObject stands apart from BaseBehaviour and has no late update.
    // CTimer names it as its base in DescribeTimerTypes, which DescribeCoreTypes runs after this.
    types.Class<BaseObject>("BaseObject")
        .Field<&BaseObject::isOnUpdate>("isOnUpdate")
        .Method<&BaseObject::Initialize>("Initialize")
        .Method<&BaseObject::OnUpdate>("OnUpdate")
        .Method<&BaseObject::OnDispose>("OnDispose");

    // Everything here is static, so no instance is needed. GetExtManager is passed by its bare
    // address, which compiles only while it has a single overload; a second one would call for a
    // lambda like the one for GetManager.
    types.Class<ManagementCenter>("ManagementCenter")
        .StaticProperty<&ManagementCenter::managerObject>("managerObject")
        .StaticProperty<&ManagementCenter::main>("main")
        .Static<[](std::string_view name) { return ManagementCenter::GetManager(name); }>("GetManager")
        .Static<&ManagementCenter::GetExtManager>("GetExtManager");
}

}  // namespace

void DescribeStartupTypes(Types& types) {
    DescribeRegistry(types);
    // Only GameManager's own operations are listed; the life-cycle methods are described on
    // BaseManager. ReloadResManifest takes two arguments here while the native method takes one,
    // which the lambda bridges.
    types.Class<GameManager, BaseManager>("Velmor.Manager.GameManager")
        .Method<&GameManager::SetGMConfig>("SetGMConfig")
        .Method<&GameManager::IntervalReport>("IntervalReport")
        .Method<&GameManager::StopIntervalReport>("StopIntervalReport")
        .Method<&GameManager::ResInitialize>("ResInitialize")
        .Method<[](GameManager& manager, const Script::Value& /*abs*/, const Action& reloadOK) {
            // The first argument is accepted and dropped; only the callback is passed on. The
            // nullptr after the name corresponds to that callback, the last parameter.
            manager.ReloadResManifest(reloadOK);
        }>("ReloadResManifest", nullptr);

    // GameBehaviour has to be known as a component in its own right, since Main names it as its
    // base just below. The fields of Main are marked Authored alone, whereas CoroutineManager's
    // intervalFrame is marked Scripted too.
    types.Component<GameBehaviour>("GameBehaviour");

    // The global "Main" is the scripts' own table.
    types.Component<Main, GameBehaviour>("Main")
        .Unlisted()
        .Field<&Main::serverType>("serverType", Authored)
        .Field<&Main::domainType>("domainType", Authored)
        .Field<&Main::gameVersion>("gameVersion", Authored)
        .Field<&Main::Develop>("Develop", Authored)
        .Field<&Main::isDynamic>("isDynamic", Authored)
        .Field<&Main::DebugLua>("DebugLua", Authored)
        .Field<&Main::IsFocus>("IsFocus", Authored)
        .Field<&Main::JumpGuide>("JumpGuide", Authored)
        .Field<&Main::IsLiuhai>("IsLiuhai", Authored)
        .Field<&Main::bDoCutFirstPackage>("bDoCutFirstPackage", Authored)
        .Field<&Main::gameResServerType>("gameResServerType", Authored)
        .Field<&Main::isOpenGM>("isOpenGM", Authored)
        .Field<&Main::channel>("channel", Authored);
}
