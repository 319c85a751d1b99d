#pragma once

#include "engine/scene/SceneObject.h"

/// Look-ups and changes over an object's children. A path is names joined with "/", and finds inactive objects too.
namespace Velmor::Extensions::TransformExtensions {

/// Null when there is none.
Engine::SceneObject* GetChild(const Engine::Transform& go, std::string_view subnode);

/// Null when `go` is null, or there is no such child or component.
template <class T>
T* GetChild(const Engine::Transform* go, std::string_view subnode) {
    const Engine::SceneObject* child = go ? GetChild(*go, subnode) : nullptr;
    return child ? child->GetComponent<T>() : nullptr;
}

template <class T>
T* GetChild(const Engine::SceneObject* go, std::string_view subnode) {
    return GetChild<T>(go ? &go->GetTransform() : nullptr, subnode);
}

/// `GetChild` of the parent; raises for a root.
Engine::SceneObject* GetPeer(const Engine::Transform& go, std::string_view subnode);

/// Destroys the children at the end of the frame, the last one first. Null is ignored.
void ClearChild(const Engine::Transform* go);

/// On the object and every descendant. An unknown name is refused with an error line. Null is ignored.
void SetLayer(const Engine::Transform* root, std::string_view layerName);
void SetLayer(Engine::SceneObject& root, std::string_view layerName);

}  // namespace Velmor::Extensions::TransformExtensions
