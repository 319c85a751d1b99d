#pragma once

#include <memory>

#include "engine/math/Shapes.h"
#include "engine/scene/Component.h"

namespace Engine {

class Rigidbody;
class CollisionShape;

/// A shape that rays hit and bodies run into, for as long as it is active. It follows its object's transform.
class Collider : public Component {
public:
    ~Collider() override;

    /// A trigger stops nothing, and reports what enters it.
    bool IsTrigger() const { return trigger; }
    void SetTrigger(bool value);

    /// In world space.
    Bounds GetBounds() const;

    /// The nearest active body on its object or above it.
    Rigidbody* GetRigidbody() const;

protected:
    Collider();

    /// Its shape at this world scale; null when it has none.
    virtual std::shared_ptr<CollisionShape> MakeShape(Vec3 scale) const = 0;

    /// Where the shape's origin lies in the object's space.
    virtual Vec3 GetOffset() const { return {}; }

    /// For derived classes: sets one of the values that the shape is made from.
    template <class T>
    void Reshape(T& field, const T& value) {
        field = value;
        Rebuild();
    }

private:
    friend class PhysicsWorld;
    struct Proxy;

    void Rebuild();
    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;
    void OnHierarchyChanged() override { Rebuild(); }

    bool trigger = false;
    std::unique_ptr<Proxy> proxy;  ///< While active.
};

/// What a collision hook is told.
struct Collision {
    Collider& collider;  ///< The other one.
    Vec3 point;
    Vec3 normal;  ///< Away from the other one.
};

}  // namespace Engine
