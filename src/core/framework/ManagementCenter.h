#pragma once

#include "core/framework/BaseBehaviour.h"

class Main;

/// The way to the host object and the registries from anywhere.
class ManagementCenter {
public:
    /// The object tagged "GameManager", and its entry component. Null when there is none.
    static Engine::SceneObject* managerObject();
    static Main* main();

    template <class T>
    static T* GetManager() {
        if constexpr (std::is_same_v<T, TableManager>)
            return BaseBehaviour::tableMgr();
        else
            return BaseBehaviour::GetManager<T>();
    }

    static Velmor::Manager::BaseManager* GetManager(std::string_view name) { return BaseBehaviour::GetManager(name); }
    static BaseObject* GetExtManager(std::string_view name) { return BaseBehaviour::GetExtManager(name); }
};
