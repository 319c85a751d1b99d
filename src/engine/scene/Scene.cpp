/*
 * Works on the whole scene by starting from the roots in `SceneIndex` and handing each object its
 * own share of the work.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/SceneIndex.h"

namespace Engine::Scene {

std::vector<SceneObject*> Roots() {
    std::vector<SceneObject*> roots;
    // Callers get a copy, because the span from `All` holds only until the roots next change.
    for (Transform* root : SceneIndex::Get().roots.All()) roots.push_back(&root->GetObject());
    return roots;
}

void NotifyAll(FunctionRef<void(Component&)> hook) {
    for (Transform* transform : FindComponents<Transform>()) transform->GetObject().Notify(hook);
}

void SendMessage(std::string_view objectName, std::string_view method, const std::string& text) {
    SceneObject* receiver = SceneObject::Find(objectName);
    if (!receiver) return Log::Error("there is no object {} for the message {}", objectName, method);
    receiver->Notify([&](Component& component) { component.OnMessage(method, text); });
}

const std::string& GetActiveName() { return SceneIndex::Get().activeScene; }
void SetActiveName(std::string_view sceneName) { SceneIndex::Get().activeScene = sceneName; }

void DestroyObjectsOf(std::string_view sceneName) {
    // An empty name destroys nothing. Roots that belong to no scene have an empty name too, and
    // would otherwise all match.
    for (SceneObject* root : Roots())
        if (!sceneName.empty() && root->GetSceneName() == sceneName) Destroy(root);
}

}  // namespace Engine::Scene
