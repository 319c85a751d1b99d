#pragma once

#include <vector>

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

#include "engine/base/FunctionRef.h"
#include "engine/physics/BodyMotion.h"
#include "engine/physics/ContactList.h"
#include "engine/physics/Physics.h"

namespace Engine {

/// An active collider's place in the world. It stops bodies only when it is no trigger and no part of a moving body;
/// otherwise it is there for rays and overlaps alone.
struct Collider::Proxy {
    explicit Proxy(Collider& collider) : collider(collider) {}

    bool IsPlaced() const { return object.getBroadphaseHandle() != nullptr; }

    Collider& collider;
    btCollisionObject object;
    std::shared_ptr<CollisionShape> shape;
    Vec3 scale;
    RigidPose pose;
    bool queued = false;
    bool outdated = false;  ///< More than its pose has changed.
};

/// The one simulation. Changes are noted as they happen and applied before the next ray or step, so a ray costs
/// nothing for the colliders that stand still. Private to the module.
class PhysicsWorld {
public:
    PhysicsWorld();

    static PhysicsWorld& Get();

    void NoteChange(Collider& collider);
    void NoteChange(Rigidbody& body);
    void Remove(Collider& collider);

    /// Visits the hits in no order.
    void Cast(const Ray& ray, float maxDistance, int layerMask, FunctionRef<void(const RaycastHit&)> visit);

private:
    using Proxy = Collider::Proxy;

    void ApplyChanges();
    void Update(Proxy& proxy);
    void Insert(Proxy& proxy);
    void Withdraw(Proxy& proxy);
    void WakeBodiesAt(const btCollisionObject& object);

    void Step();
    void Prepare(Rigidbody& body);
    std::vector<Proxy*> ProxiesOf(const Rigidbody& body) const;
    void FindCollisions();
    void FindOverlaps(Proxy& proxy);

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};

    std::vector<Ref<Collider>> changed;
    int insertedSinceBalancing = 0;
    std::vector<Rigidbody*> bodies;
    ContactList contacts;
};

}  // namespace Engine
