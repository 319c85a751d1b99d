/*
 * Registers the physics components, the ray hit and the ray casts with the type system under their
 * `Engine.` names. `DescribePhysicsTypes` is the way in: it describes the colliders, then the
 * body, then the plain classes. Members are bound at compile time as template arguments, while
 * their registered names are separate strings, so renaming a member in code leaves its registered
 * name as it was.
 */
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Mesh.h"
#include "engine/scene/SceneObject.h"
#include "engine/types/Describer.h"

namespace Engine {
namespace {

// Holds nothing; it gives the static ray casts a type to be registered on.
struct PhysicsScope {};

constexpr auto both = Authored | Scripted;

void DescribeColliders(Types& types) {
    // `bounds` and `rigidbody` have a getter alone, so they cannot be set through their
    // properties.
    types.Component<Collider>("Engine.Collider")
        .Property<&Collider::IsTrigger, &Collider::SetTrigger>("isTrigger", both)
        .Property<&Collider::GetBounds>("bounds")
        .Property<&Collider::GetRigidbody>("rigidbody");

    types.Component<BoxCollider, Collider>("Engine.BoxCollider")
        .Property<&BoxCollider::GetCenter, &BoxCollider::SetCenter>("center", both)
        .Property<&BoxCollider::GetSize, &BoxCollider::SetSize>("size", both);

    types.Component<SphereCollider, Collider>("Engine.SphereCollider")
        .Property<&SphereCollider::GetCenter, &SphereCollider::SetCenter>("center", both)
        .Property<&SphereCollider::GetRadius, &SphereCollider::SetRadius>("radius", both);

    types.Component<CapsuleCollider, Collider>("Engine.CapsuleCollider")
        .Property<&CapsuleCollider::GetCenter, &CapsuleCollider::SetCenter>("center", both)
        .Property<&CapsuleCollider::GetRadius, &CapsuleCollider::SetRadius>("radius", both)
        .Property<&CapsuleCollider::GetHeight, &CapsuleCollider::SetHeight>("height", both);

    types.Component<MeshCollider, Collider>("Engine.MeshCollider")
        .Property<&MeshCollider::GetMesh, &MeshCollider::SetMesh>("mesh", both);
}

// Makes a property from a pointer to a member of `Settings`. The pointer is a template argument
// because the lambdas capture nothing and can reach it only as a constant; `auto value` lets one
// template serve the float settings and the bool `useGravity`. The setter writes the field
// directly and notes no change to the physics world.
template <auto member>
void DescribeSetting(Describer<Rigidbody>& type, std::string_view name) {
    type.Property<[](Rigidbody& body) { return body.settings.*member; },
                  [](Rigidbody& body, auto value) { body.settings.*member = value; }>(name, both);
}

void DescribeRigidbody(Types& types) {
    auto type = types.Component<Rigidbody>("Engine.Rigidbody");
    // The velocity setters raise on a value beyond the limit and ignore any other while the body
    // is kinematic.
    type.Property<&Rigidbody::IsKinematic, &Rigidbody::SetKinematic>("isKinematic", both)
        .Property<&Rigidbody::GetVelocity, &Rigidbody::SetVelocity>("velocity")
        .Property<&Rigidbody::GetAngularVelocity, &Rigidbody::SetAngularVelocity>("angularVelocity")
        .Property<&Rigidbody::IsSleeping>("isSleeping")
        .Method<&Rigidbody::Push>("Push")
        .Method<&Rigidbody::Spin>("Spin");

    using Settings = Rigidbody::Settings;
    DescribeSetting<&Settings::mass>(type, "mass");
    DescribeSetting<&Settings::drag>(type, "drag");
    DescribeSetting<&Settings::angularDrag>(type, "angularDrag");
    DescribeSetting<&Settings::friction>(type, "friction");
    DescribeSetting<&Settings::bounciness>(type, "bounciness");
    DescribeSetting<&Settings::useGravity>(type, "useGravity");
}

}  // namespace

void DescribePhysicsTypes(Types& types) {
    DescribeColliders(types);
    DescribeRigidbody(types);

    types.Class<RaycastHit>("Engine.RaycastHit")
        .Field<&RaycastHit::collider>("collider", ReadOnly)
        .Field<&RaycastHit::point>("point", ReadOnly)
        .Field<&RaycastHit::normal>("normal", ReadOnly)
        .Field<&RaycastHit::distance>("distance", ReadOnly)
        .Property<&RaycastHit::GetObject>("object")
        .Property<&RaycastHit::GetTransform>("transform");

    // The two trailing values line up with the distance and layer mask that follow the ray in a
    // cast.
    types.Class<PhysicsScope>("Engine.Physics")
        .Static<&Physics::Raycast>("Raycast", Physics::anyDistance, Physics::defaultLayers)
        .Static<&Physics::RaycastAll>("RaycastAll", Physics::anyDistance, Physics::defaultLayers);
}

}  // namespace Engine
