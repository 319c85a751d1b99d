#pragma once

#include <memory>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace Engine {

class BodyMotion;

/// Lets its object fall and collide, in the shape of the colliders on and below it. Setting the transform moves it.
class Rigidbody : public Component {
public:
    Rigidbody();
    ~Rigidbody() override;

    /// A kinematic body moves only with its transform. It has no velocity, and takes no push or spin.
    bool IsKinematic() const { return kinematic; }
    void SetKinematic(bool value);

    /// In world space; the angular velocity in radians a second. A value that is not finite or absurdly large raises.
    Vec3 GetVelocity() const { return velocity; }
    Vec3 GetAngularVelocity() const { return angularVelocity; }
    void SetVelocity(Vec3 value) { Change(velocity, value); }
    void SetAngularVelocity(Vec3 value) { Change(angularVelocity, value); }

    /// These change the velocities at once, whatever the mass.
    void Push(Vec3 change) { SetVelocity(velocity + change); }
    void Spin(Vec3 change) { SetAngularVelocity(angularVelocity + change); }

    /// It has come to rest, and costs nothing until something disturbs it.
    bool IsSleeping() const;

    struct Settings {
        float mass = 1;
        float drag = 0;  ///< The part of its speed that it loses in a second.
        float angularDrag = 0.05f;
        float friction = 0.6f;
        float bounciness = 0;
        bool useGravity = true;

        bool operator==(const Settings&) const = default;
    };

    Settings settings;

private:
    friend class PhysicsWorld;
    friend class BodyMotion;

    void OnEnable() override;
    void OnDisable() override;
    void Change(Vec3& field, Vec3 value);

    bool kinematic = false;
    Vec3 velocity, angularVelocity;
    bool pushed = false;                 ///< The velocities were set since the last step.
    std::unique_ptr<BodyMotion> motion;  ///< While it is simulated.
};

}  // namespace Engine
