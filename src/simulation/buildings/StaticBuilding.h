#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Material;
}

/// A building that is translucent for as long as anything stands in its trigger.
class StaticBuilding : public Engine::Component {
private:
    void OnTriggerEnter(Engine::Collider&) override;
    void OnTriggerExit(Engine::Collider&) override;
    void OnDisable() override;

    Engine::Ref<Engine::Material> defaultMaterial;
    int inside = 0;
};
