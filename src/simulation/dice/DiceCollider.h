#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Rigidbody;
}

/// Plays the stop sound of a die that falls under physics, and shows its smoke once it rests on the tray's floor.
class DiceCollider : public Engine::Component {
public:
    void OnCollisionEnter(const Engine::Collision& collision) override;
    void OnCollisionStay(const Engine::Collision& collision) override;

    int index = 0;  ///< 0, 1 or 2 for a name that holds "_01", "_02" or "_03".

private:
    void OnCreate() override;

    Engine::Ref<Engine::Rigidbody> rig;
};
