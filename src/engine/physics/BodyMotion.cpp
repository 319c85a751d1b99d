/*
 * Keeps one Bullet body in step with one Rigidbody. The constructor joins the parts' convex shapes
 * into a compound and puts the body into the world; the destructor takes it out. Bullet places a
 * body by its center of mass and the scene by its object's origin, so Load and Store convert
 * between the two in opposite directions. Both share `poseVersion`, by which Load tells a pose set
 * from outside from the one that Store wrote itself.
 */
#include "engine/physics/BodyMotion.h"

#include <algorithm>

#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

#include "engine/scene/Transform.h"

namespace Engine {
namespace {

constexpr float restingSpeed = 0.1f;
constexpr float leastMass = 1e-4f;

/// A part's pose is worked out from world poses, so it is only nearly the same in each step.
bool IsSame(const BodyMotion::Part& a, const BodyMotion::Part& b) {
    return a.shape == b.shape && Distance(a.pose.position, b.pose.position) < 1e-3f &&
           Angle(a.pose.rotation, b.pose.rotation) < 0.5f;
}

// NaN fails the first comparison and so becomes `least`, where std::clamp would let it through.
float Within(float value, float least, float most) { return value >= least ? std::min(value, most) : least; }

}  // namespace

BodyMotion::BodyMotion(btDiscreteDynamicsWorld& world, Rigidbody& owner, std::vector<Part> given)
    : world(world), owner(owner), settings(owner.settings), parts(std::move(given)) {
    // The mean of the parts' positions: parts at x = 0 and x = 2 give 1, and then sit at -1 and 1
    // in the compound.
    for (const Part& part : parts) centerOfMass += part.pose.position / static_cast<float>(parts.size());
    for (const Part& part : parts)
        compound.addChildShape(ToNative({part.pose.position - centerOfMass, part.pose.rotation}),
                               &part.shape->Convex());

    const float mass = Within(settings.mass, leastMass, CollisionShape::limit);
    btVector3 inertia(mass, mass, mass);
    // Without parts there is no volume to work from, so the inertia stays equal to the mass on
    // each axis.
    parts.empty() ? compound.recalculateLocalAabb() : compound.calculateLocalInertia(mass, inertia);
    body.setMassProps(mass, inertia);
    body.setDamping(Within(settings.drag, 0, 1), Within(settings.angularDrag, 0, 1));
    body.setFriction(Within(settings.friction, 0, 10));
    body.setRestitution(Within(settings.bounciness, 0, 1));
    body.setSleepingThresholds(restingSpeed, restingSpeed);
    // Must be set before addRigidBody, which otherwise gives the body the world's gravity.
    if (!settings.useGravity) body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    body.setUserPointer(this);

    Load();
    world.addRigidBody(&body);
}

BodyMotion::~BodyMotion() { world.removeRigidBody(&body); }

bool BodyMotion::Fits(const std::vector<Part>& current) const {
    // Parts are compared in order, so the same parts in another order do not fit.
    return settings == owner.settings && std::ranges::equal(parts, current, IsSame);
}

void BodyMotion::Load() {
    const Transform& transform = owner.GetTransform();
    // The exchange comes first, so the mark is cleared on either path. An empty `poseVersion`
    // equals no version, so the constructor's call always loads.
    if (!std::exchange(owner.pushed, false) && poseVersion == transform.GetPoseVersion()) return;
    poseVersion = transform.GetPoseVersion();
    const Quat rotation = transform.GetRotation();
    body.setLinearVelocity(ToNative(owner.velocity));
    body.setAngularVelocity(ToNative(owner.angularVelocity));
    body.setCenterOfMassTransform(ToNative({transform.GetPosition() + rotation * centerOfMass, rotation}));
    body.activate(true);
}

void BodyMotion::Store() {
    // The transform of a sleeping body is left alone, so resting causes no pose changes.
    if (!body.isActive()) {
        owner.velocity = owner.angularVelocity = {};
        return;
    }
    owner.velocity = FromNative(body.getLinearVelocity());
    owner.angularVelocity = FromNative(body.getAngularVelocity());

    const RigidPose pose = FromNative(body.getCenterOfMassTransform());
    Transform& transform = owner.GetTransform();
    transform.SetRotation(pose.rotation);
    transform.SetPosition(pose.position - pose.rotation * centerOfMass);
    // Read after both setters, or the next Load would take this move for one from outside.
    poseVersion = transform.GetPoseVersion();
}

Collider* BodyMotion::ColliderOf(int part) const {
    const bool known = part >= 0 && part < std::ssize(parts);
    return parts[known ? part : 0].collider;
}

}  // namespace Engine
