#pragma once

#include "engine/scene/SceneObject.h"

/// What concerns all the objects of the scene at once.
namespace Engine::Scene {

std::vector<SceneObject*> Roots();

/// On active objects, unless `includeInactive`. This walks the whole scene.
template <class T>
std::vector<T*> FindComponents(bool includeInactive = false) {
    std::vector<T*> found;
    for (SceneObject* root : Roots())
        if (includeInactive || root->IsActiveSelf())
            for (T* component : root->GetComponentsInChildren<T>(includeInactive)) found.push_back(component);
    return found;
}

/// `SceneObject::Notify` for every object: pause, focus and quit.
void NotifyAll(FunctionRef<void(Component&)> hook);

/// `OnMessage` for the components of the active object of that name. Without one, an error line.
void SendMessage(std::string_view objectName, std::string_view method, const std::string& text);

/// The scene that objects made without a parent belong to. Empty for none.
const std::string& GetActiveName();
void SetActiveName(std::string_view sceneName);

/// Destroys the roots that came with that scene and were not kept.
void DestroyObjectsOf(std::string_view sceneName);

}  // namespace Engine::Scene
