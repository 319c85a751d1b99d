#pragma once

#include "luabridge/buttons/PointerEvents.h"

/// Reports the presses that hit its own object's graphic. A release gives either `onClick` or `onUp`, and nothing
/// raises `onPress`.
class IPointExtension : public PointerEvents {
public:
    void OnPointerDown(const Engine::PointerEvent& event) override;
    void OnPointerUp(const Engine::PointerEvent& event) override;

private:
    Engine::Ref<Engine::SceneObject> downGameObject;
};
