#pragma once

#include <string>
#include <vector>

#include "engine/routines/Routine.h"
#include "engine/types/Object.h"

class BaseObject;
class TableManager;
class CameraManager;
class AIManager;
class KitchenManager;
class CSUtilManager;

namespace Engine {
class Camera;
class Canvas;
class SceneObject;
}  // namespace Engine

namespace Velmor::Component {
class CTimer;
}

namespace Velmor::Manager {
class BaseManager;
class VelmorSDKManager;
class GameManager;
class SoundManager;
class NetworkManager;
class ResourceManager;
class ObjectManager;
class HandlerManager;
class ExtractManager;
class LuaManager;
class UpdateManager;
class CfgUpdateManager;
class ShaderManager;
class FontManager;
class CheckTextLengthManager;
class DataManager;
}  // namespace Velmor::Manager

/// The registry of the managers, and the base of the classes that work with them. Main thread only, but for the
/// accessors, whose answers never change once `Initialize` has run.
class BaseBehaviour : public Engine::ProcessWide {
public:
    virtual ~BaseBehaviour() = default;

    /// Makes and registers every manager, and initialises none. A second call raises.
    static void Initialize();

    /// By class name without namespace. Null when there is none.
    static Velmor::Manager::BaseManager* GetManager(std::string_view managerName);
    static BaseObject* GetExtManager(std::string_view componentName);

    template <class T>
    static T* GetManager() {
        return dynamic_cast<T*>(GetManager(NameOf(typeid(T))));
    }

    /// Tick the managers that ask for it, in the order of registration. An error ends the pass.
    static void OnUpdate(float deltaTime);
    static void OnLateUpdate(float deltaTime);

    /// On the entry component, which lives as long as the process. So a manager's routine may use `this`.
    static Engine::Routine StartCoroutine(Engine::Routine routine);
    static void StopCoroutine(const Engine::Routine& routine) { routine.Stop(); }

    template <class T>
    static T& Instantiate(const T& source) {
        return Engine::Instantiate(source);
    }

    /// At the end of the frame, or after `t` seconds. Null and destroyed objects are ignored.
    static void Destroy(Engine::Object* object, float t = 0) { Engine::DestroyLater(object, t); }

    // Null before `Initialize`.
    static Velmor::Manager::VelmorSDKManager* velmorsdkMgr();
    static Velmor::Manager::GameManager* gameMgr();
    static Velmor::Manager::SoundManager* soundMgr();
    static Velmor::Manager::NetworkManager* networkMgr();
    static Velmor::Manager::ResourceManager* resMgr();
    static Velmor::Manager::ObjectManager* objMgr();
    static Velmor::Manager::HandlerManager* handlerMgr();
    static Velmor::Manager::ExtractManager* extractMgr();
    static Velmor::Manager::LuaManager* luaMgr();
    static Velmor::Manager::UpdateManager* updateMgr();
    static Velmor::Manager::CfgUpdateManager* cfgUpdateMgr();
    static Velmor::Manager::ShaderManager* shaderMgr();
    static Velmor::Manager::FontManager* fontMgr();
    static CameraManager* cameraMgr();
    static AIManager* aiManager();
    static KitchenManager* kitchenManager();
    static CSUtilManager* utilMgr();
    static Velmor::Manager::CheckTextLengthManager* checkTextLengthMgr();
    static Velmor::Manager::DataManager* dataMgr();

    // Made at first use.
    static Velmor::Component::CTimer* timerMgr();
    static TableManager* tableMgr();

protected:
    /// Without namespace.
    static std::string NameOf(const std::type_info& type);

    // Each is looked up again while it is absent or destroyed.
    Engine::Canvas* uiCanvas();
    Engine::SceneObject* battleScene();
    Engine::Camera* battleCamera();

private:
    template <class Manager>
    struct Entry {
        std::string name;
        Manager* manager;
    };

    static std::vector<Entry<Velmor::Manager::BaseManager>>& Managers();
    static std::vector<Entry<BaseObject>>& ExtManagers();

    template <class... Ts>
    static void AddManagers();

    Engine::Ref<Engine::Canvas> cachedUiCanvas;
    Engine::Ref<Engine::SceneObject> cachedBattleScene;
    Engine::Ref<Engine::Camera> cachedBattleCamera;
};
