/*
 * Links a collider to the physics world through a proxy that lives from OnEnable to OnDisable.
 * Changes only mark and queue the proxy; the world makes the new shape later, so several changes
 * in a row cost one rebuild.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PointerHooks.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::SetTrigger(bool value) { Reshape(trigger, value); }

Bounds Collider::GetBounds() const {
    const Transform& transform = GetTransform();
    const Vec3 origin = transform.TransformPoint(GetOffset());
    const std::shared_ptr<CollisionShape> shape = MakeShape(transform.GetWorldScale());
    // Without a shape the bounds are a single point.
    return shape ? shape->GetBounds({origin, transform.GetRotation()}) : Bounds{origin, {}};
}

Rigidbody* Collider::GetRigidbody() const {
    for (const Transform* at = &GetTransform(); at; at = at->GetParent())
        if (auto* body = at->GetObject().GetComponent<Rigidbody>(); body && body->IsActive()) return body;
    return nullptr;
}

void Collider::Rebuild() {
    if (!proxy) return;
    // Makes the world remake the shape and insert it anew; a plain move updates the pose only.
    proxy->outdated = true;
    OnMoved();
}

void Collider::OnEnable() {
    GetTransform().ReportMoves();
    PointerHooks::Start();
    // Has to exist before Rebuild, which does nothing without it.
    proxy = std::make_unique<Proxy>(*this);
    Rebuild();
}

void Collider::OnDisable() {
    if (proxy) PhysicsWorld::Get().Remove(*this);
}

void Collider::OnMoved() {
    if (proxy) PhysicsWorld::Get().NoteChange(*this);
}

}  // namespace Engine
