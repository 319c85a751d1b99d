#pragma once

#include "engine/scene/SceneObject.h"

/// What the screens of start-up share. Each is a copy of a built-in template, on the object tagged "UICanvas".
namespace Velmor::UI::Screens {

/// Null when there is none.
Engine::Transform* Canvas();

/// A copy of the template "Prefabs/UI/" + `name`, of that name, on the canvas. Null when there is no such template.
Engine::SceneObject* Create(std::string_view name);

/// As `Create`, and covering the canvas.
Engine::SceneObject* CreateStretched(std::string_view name);

/// Frees its fonts and textures, and destroys it a little later.
void Release(Engine::SceneObject& screen);

/// The object at a path below the screen, or a component of it. Null when there is none.
Engine::SceneObject* Part(const Engine::SceneObject& screen, std::string_view path);

template <class T>
T* Part(const Engine::SceneObject& screen, std::string_view path) {
    const Engine::SceneObject* part = Part(screen, path);
    return part ? part->GetComponent<T>() : nullptr;
}

}  // namespace Velmor::UI::Screens
