/*
 * Records the velocities set from outside, and notes to the physics world when the body is
 * enabled, disabled or changes its kinematic state.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/physics/BodyMotion.h"
#include "engine/physics/PhysicsWorld.h"

namespace Engine {

Rigidbody::Rigidbody() = default;
Rigidbody::~Rigidbody() = default;

void Rigidbody::SetKinematic(bool value) {
    if (std::exchange(kinematic, value) == value) return;
    velocity = angularVelocity = {};
    if (IsActive()) PhysicsWorld::Get().NoteChange(*this);
}

// A pushed body counts as awake even while its native body is still inactive.
bool Rigidbody::IsSleeping() const { return motion && !pushed && !motion->Native().isActive(); }

void Rigidbody::OnEnable() { PhysicsWorld::Get().NoteChange(*this); }

void Rigidbody::OnDisable() { PhysicsWorld::Get().NoteChange(*this); }

void Rigidbody::Change(Vec3& field, Vec3 value) {
    // Checked first, so a bad value raises even on a kinematic body.
    if (!CollisionShape::IsWithinLimit(value)) throw Error("{} cannot move at {}", GetName(), ToString(value));
    if (kinematic) return;
    field = value;
    pushed = true;
}

}  // namespace Engine
