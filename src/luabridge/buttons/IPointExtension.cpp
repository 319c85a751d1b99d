/*
 * Compares the object under the pointer at press and at release.
 */
#include "luabridge/buttons/IPointExtension.h"

#include "engine/scene/SceneObject.h"

void IPointExtension::OnPointerDown(const Engine::PointerEvent& event) {
    downGameObject = event.over;
    if (downGameObject == &GetObject()) onDown();
}

void IPointExtension::OnPointerUp(const Engine::PointerEvent& event) {
    Engine::Log::Info("OnPointerUp={}", GetName());
    // A press on another object, even a child, ends in `onUp`.
    event.over == downGameObject&& downGameObject == &GetObject() ? onClick() : onUp();
}
