#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace Engine {
class Rigidbody;
}

/// Stops a falling die near the tray, and turns it onto a chosen face: once, and again for each new result.
/// It speeds the game's time up, and leaves it so.
class DiceCheck : public Engine::Component {
public:
    void SetResult(int face);

    /// The local Euler angles that show the face `result`, at the die's present yaw.
    Engine::Vec3 GetAngle() const;

    int result = 0;  ///< From 1 to 6; 0 once it is shown.

private:
    void OnCreate() override;
    void OnFixedStep() override;

    Engine::Ref<Engine::Rigidbody> rig;
    bool snapped = false;
};
