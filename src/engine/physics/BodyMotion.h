#pragma once

#include <vector>

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/physics/Collider.h"
#include "engine/physics/Native.h"
#include "engine/physics/Rigidbody.h"

class btDiscreteDynamicsWorld;

namespace Engine {

/// A body's counterpart in the simulation, for one arrangement of its colliders. Private to the module.
class BodyMotion {
public:
    struct Part {
        Ref<Collider> collider;
        std::shared_ptr<CollisionShape> shape;
        RigidPose pose;  ///< From the body's position and rotation.
    };

    BodyMotion(btDiscreteDynamicsWorld& world, Rigidbody& owner, std::vector<Part> parts);
    BodyMotion(const BodyMotion&) = delete;
    ~BodyMotion();

    /// Whether it was made from these parts and the owner's present settings.
    bool Fits(const std::vector<Part>& current) const;

    /// Before a step, takes over what was done to the owner; after it, moves the owner.
    void Load();
    void Store();

    btRigidBody& Native() { return body; }
    Collider* ColliderOf(int part) const;

private:
    btDiscreteDynamicsWorld& world;
    Rigidbody& owner;
    Rigidbody::Settings settings;
    std::vector<Part> parts;
    Vec3 centerOfMass;
    btCompoundShape compound{false};
    btRigidBody body{0, nullptr, &compound};
    std::optional<std::uint32_t> poseVersion;
};

}  // namespace Engine
