/*
 * Mirrors the scene's colliders and bodies in a Bullet world. Every active collider has a proxy
 * object, which serves rays, trigger tests and fixed geometry; a moving body collides through a
 * compound of its own, made from the same shapes. Changes wait in a queue that ApplyChanges
 * empties before rays and steps, so many moves cost one update. Step prepares the bodies,
 * simulates, moves their owners and collects contacts, which ContactList reports in a later
 * callback, outside the simulation.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

#include "engine/base/Clock.h"
#include "engine/base/Lasting.h"
#include "engine/base/Log.h"
#include "engine/base/Loop.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

constexpr Vec3 gravity{0, -9.81f, 0};

/// A die at the end of its fall covers a third of its size in a whole step.
constexpr int substeps = 4;

/// Surfaces this close count as touching, so that a resting contact does not flicker.
constexpr float touchingDistance = 0.01f;

// The trees are rebuilt only after more insertions than this and than half the objects: with 50
// objects after more than 64, with 200 after more than 100.
constexpr int fewestToBalance = 64;

/// Calls back for each proxy that the broad phase finds.
template <class Callback, class Proxy>
struct ProxyVisitor final : Callback {
    explicit ProxyVisitor(FunctionRef<void(Proxy&)> visit) : visit(visit) {}

    bool process(const btBroadphaseProxy* found) override {
        const auto* object = static_cast<const btCollisionObject*>(found->m_clientObject);
        // A body's user pointer is a BodyMotion and not a Proxy, so bodies must be left out before
        // the cast.
        if (!btRigidBody::upcast(object)) visit(*static_cast<Proxy*>(object->getUserPointer()));
        return true;
    }

    FunctionRef<void(Proxy&)> visit;
};

// Fills in what the broad phase reads from the callback, as its ray test is called directly and
// not through the world.
void Aim(btBroadphaseRayCallback& callback, Vec3 direction, float length) {
    for (int axis = 0; axis < 3; ++axis) {
        const float part = ToNative(direction)[axis];
        // A large number stands in for infinity, which multiplied by zero in the box test would
        // give NaN.
        callback.m_rayDirectionInverse[axis] = std::abs(part) < 1 / BT_LARGE_FLOAT ? BT_LARGE_FLOAT : 1 / part;
        callback.m_signs[axis] = callback.m_rayDirectionInverse[axis] < 0;
    }
    // The slack only lets more candidates through; Cast checks the exact distance.
    callback.m_lambda_max = length + touchingDistance;
}

struct OverlapTest final : btCollisionWorld::ContactResultCallback {
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        // The library may also report points that are still a little apart.
        overlaps = overlaps || point.getDistance() <= 0;
        return 0;
    }

    bool overlaps = false;
};

}  // namespace

PhysicsWorld::PhysicsWorld() {
    world.setGravity(ToNative(gravity));
    // Bullet then refreshes the bounds of active objects only, so Update has to refresh those of a
    // proxy that it moves.
    world.setForceUpdateAllAabbs(false);
    Loop::Add(Phase::Physics, [this] { Step(); });
    Loop::Add(Phase::Contacts, [this] { contacts.Report(); });
}

PhysicsWorld& PhysicsWorld::Get() { return Lasting<PhysicsWorld>(); }

void PhysicsWorld::NoteChange(Collider& collider) {
    // The flag keeps a collider from being queued twice before the next ApplyChanges.
    if (!std::exchange(collider.proxy->queued, true)) changed.emplace_back(collider);
}

void PhysicsWorld::NoteChange(Rigidbody& body) {
    // Whatever rests on the body must wake while the motion still has its place in the broad
    // phase, so this comes before the reset.
    if (body.motion) WakeBodiesAt(body.motion->Native());
    body.motion.reset();
    std::erase(bodies, &body);
    if (body.IsActive()) bodies.push_back(&body);
    // Whether a collider stops bodies depends on its own body, and that is settled on insertion,
    // so each is inserted anew.
    for (Collider* collider : body.GetObject().GetComponentsInChildren<Collider>()) collider->Rebuild();
}

void PhysicsWorld::Remove(Collider& collider) {
    // The world holds a plain pointer to the proxy's object, so it is taken out before the proxy
    // is destroyed.
    Withdraw(*collider.proxy);
    collider.proxy.reset();
    contacts.Remove(collider);
}

void PhysicsWorld::ApplyChanges() {
    // An entry may be gone or switched off by now. One switched off and on again is listed twice,
    // as its new proxy starts unqueued; the first entry clears the flag and the second is skipped.
    for (Collider* collider : changed)
        if (collider && collider->proxy && std::exchange(collider->proxy->queued, false))
            Guarded([&] { Update(*collider->proxy); });
    changed.clear();

    // A map's colliders come row by row, which leaves the tree lopsided.
    if (insertedSinceBalancing > std::max(fewestToBalance, world.getNumCollisionObjects() / 2)) {
        for (btDbvt& tree : broadphase.m_sets) tree.optimizeTopDown(4);
        insertedSinceBalancing = 0;
    }
}

void PhysicsWorld::Update(Proxy& proxy) {
    const Transform& transform = proxy.collider.GetTransform();
    const Vec3 scale = transform.GetWorldScale();
    proxy.pose = {transform.TransformPoint(proxy.collider.GetOffset()), transform.GetRotation()};

    // The world scale is worked out through the rotation, so it wavers in its last digits.
    if (std::exchange(proxy.outdated, false) || !(Distance(scale, proxy.scale) <= 1e-5f * Length(proxy.scale))) {
        // The object points at the old shape, so it leaves the world before that shape is let go.
        Withdraw(proxy);
        proxy.scale = scale;
        proxy.shape = proxy.collider.MakeShape(scale);
    }
    if (!proxy.shape || !CollisionShape::IsWithinLimit(proxy.pose.position)) return Withdraw(proxy);

    // Wakes bodies at the old place, which may have lost their support, and after the move those
    // at the new one, which may be pushed. The second call relies on the bounds refreshed just
    // before it.
    WakeBodiesAt(proxy.object);
    proxy.object.setWorldTransform(ToNative(proxy.pose));
    if (!proxy.IsPlaced()) Insert(proxy);
    world.updateSingleAabb(&proxy.object);
    WakeBodiesAt(proxy.object);
}

void PhysicsWorld::Insert(Proxy& proxy) {
    btCollisionObject& object = proxy.object;
    object.setCollisionShape(&proxy.shape->Native());
    object.setUserPointer(&proxy);
    // Asleep, it costs nothing against a sleeping body, as Bullet skips pairs in which neither is
    // active.
    object.forceActivationState(ISLAND_SLEEPING);

    // The two sides' values are multiplied, so the body's own hold.
    object.setFriction(1);
    object.setRestitution(1);

    const Rigidbody* body = proxy.collider.GetRigidbody();
    const bool stopsBodies = !proxy.collider.IsTrigger() && (!body || body->IsKinematic());
    // With mask 0 no pair with a body forms, yet rays and overlap tests still find it. That suits
    // triggers, and also colliders of a moving body, whose compound already collides for them.
    world.addCollisionObject(&object, btBroadphaseProxy::StaticFilter,
                             stopsBodies ? btBroadphaseProxy::DefaultFilter : 0);
    ++insertedSinceBalancing;
}

void PhysicsWorld::Withdraw(Proxy& proxy) {
    if (!proxy.IsPlaced()) return;
    WakeBodiesAt(proxy.object);
    world.removeCollisionObject(&proxy.object);
}

void PhysicsWorld::WakeBodiesAt(const btCollisionObject& object) {
    const btBroadphaseProxy* place = object.getBroadphaseHandle();
    // Nothing can rest on what stops no bodies.
    if (!place || place->m_collisionFilterMask == 0) return;
    for (const Rigidbody* body : bodies) {
        const btBroadphaseProxy* other = body->motion ? body->motion->Native().getBroadphaseHandle() : nullptr;
        if (other && TestAabbAgainstAabb2(place->m_aabbMin, place->m_aabbMax, other->m_aabbMin, other->m_aabbMax))
            body->motion->Native().activate();
    }
}

void PhysicsWorld::Cast(const Ray& ray, float maxDistance, int layerMask, FunctionRef<void(const RaycastHit&)> visit) {
    // Written as negations so that NaN is turned away as well.
    if (!(maxDistance > 0) || !CollisionShape::IsWithinLimit(ray.origin) || !(SquaredLength(ray.direction) > 0)) return;
    ApplyChanges();

    const auto test = [&](Proxy& proxy) {
        if (!(layerMask & Layers::MaskOf(proxy.collider.GetObject().GetLayer()))) return;
        // The pose has no scale, so a distance measured in the shape's space holds for the world
        // ray too.
        const Quat inward = Inverse(proxy.pose.rotation);
        const auto hit = proxy.shape->Intersect({inward * (ray.origin - proxy.pose.position), inward * ray.direction});
        if (hit && hit->distance <= maxDistance)
            visit({proxy.collider, ray.GetPoint(hit->distance), proxy.pose.rotation * hit->normal, hit->distance});
    };
    // The distance may be infinite, but the broad phase needs an end point. Origin and colliders
    // each lie within the limit of the world's origin, so they are at most twice that apart.
    const float length = std::min(maxDistance, 2 * CollisionShape::limit);
    ProxyVisitor<btBroadphaseRayCallback, Proxy> visitor(test);
    Aim(visitor, ray.direction, length);
    broadphase.rayTest(ToNative(ray.origin), ToNative(ray.GetPoint(length)), visitor);
}

void PhysicsWorld::Step() {
    if (bodies.empty()) return;
    ApplyChanges();
    for (Rigidbody* body : bodies) Prepare(*body);

    const auto isMoving = [](const Rigidbody* body) { return body->motion && !body->IsSleeping(); };
    // Stops early once every body sleeps. The 0 makes Bullet take the given time as one step,
    // without dividing it up itself.
    for (int i = 0; i < substeps && std::ranges::any_of(bodies, isMoving); ++i) {
        world.stepSimulation(Clock::fixedStep / substeps, 0);
        FindCollisions();
    }
    FindCollisions();  // Those of sleeping bodies go on.

    for (const Rigidbody* body : bodies)
        if (body->motion) body->motion->Store();
    // Store has moved transforms, so the proxies must catch up before overlaps are tested at the
    // new poses.
    ApplyChanges();
    for (const Rigidbody* body : bodies)
        for (Proxy* proxy : ProxiesOf(*body)) FindOverlaps(*proxy);
}

void PhysicsWorld::Prepare(Rigidbody& body) {
    const Vec3 position = body.GetTransform().GetPosition();
    // Without a motion the body's colliders act as fixed geometry that follows its transform.
    if (body.IsKinematic() || !CollisionShape::IsWithinLimit(position)) return body.motion.reset();

    // Poses relative to the body stay the same when all of it moves, which lets Fits keep the
    // motion: a collider at x = 6 on an unrotated body at 5 gives 1, and so does 8 on 7.
    const Quat inward = Inverse(body.GetTransform().GetRotation());
    std::vector<BodyMotion::Part> parts;
    for (const Proxy* proxy : ProxiesOf(body)) {
        if (proxy->collider.IsTrigger()) continue;
        const RigidPose pose{inward * (proxy->pose.position - position), inward * proxy->pose.rotation};
        parts.push_back({proxy->collider, proxy->shape, pose});
    }
    if (body.motion && body.motion->Fits(parts)) return body.motion->Load();
    body.motion = std::make_unique<BodyMotion>(world, body, std::move(parts));
}

std::vector<PhysicsWorld::Proxy*> PhysicsWorld::ProxiesOf(const Rigidbody& body) const {
    std::vector<Proxy*> proxies;
    // Children may belong to a body of their own further down, so each is asked for its nearest
    // one.
    for (const Collider* collider : body.GetObject().GetComponentsInChildren<Collider>())
        if (collider->proxy && collider->proxy->IsPlaced() && collider->GetRigidbody() == &body)
            proxies.push_back(collider->proxy.get());
    return proxies;
}

void PhysicsWorld::FindCollisions() {
    const auto colliderOf = [](const btCollisionObject* object, int part) {
        if (btRigidBody::upcast(object)) return static_cast<BodyMotion*>(object->getUserPointer())->ColliderOf(part);
        return &static_cast<Proxy*>(object->getUserPointer())->collider;
    };
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        for (int j = 0; j < manifold.getNumContacts(); ++j) {
            const btManifoldPoint& point = manifold.getContactPoint(j);
            // A point farther apart still counts if the solver pushed at it: 0.02 apart with no
            // impulse is skipped, with any impulse it is kept.
            if (point.getDistance() > touchingDistance && point.getAppliedImpulse() <= 0) continue;
            Collider* a = colliderOf(manifold.getBody0(), point.m_index0);
            Collider* b = colliderOf(manifold.getBody1(), point.m_index1);
            // Bullet's normal on B points towards A, which is the direction that AddCollision
            // expects.
            contacts.AddCollision(*a, *b, FromNative(point.m_positionWorldOnB), FromNative(point.m_normalWorldOnB));
        }
    }
}

void PhysicsWorld::FindOverlaps(Proxy& proxy) {
    const auto test = [&](Proxy& other) {
        if (!proxy.collider.IsTrigger() && !other.collider.IsTrigger()) return;
        // The search also finds the proxy itself and others of its body, which are dropped here. A
        // pair found from both of its bodies becomes one entry in ContactList.
        if (other.collider.GetRigidbody() == proxy.collider.GetRigidbody()) return;
        OverlapTest result;
        world.contactPairTest(&proxy.object, &other.object, result);
        if (result.overlaps) contacts.AddOverlap(proxy.collider, other.collider);
    };
    ProxyVisitor<btBroadphaseAabbCallback, Proxy> visitor(test);
    // Never null here, because ProxiesOf returns placed proxies only.
    const btBroadphaseProxy& place = *proxy.object.getBroadphaseHandle();
    broadphase.aabbTest(place.m_aabbMin, place.m_aabbMax, visitor);
}

}  // namespace Engine
