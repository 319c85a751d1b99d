#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

/// A box. Added to an object that shows a mesh, it starts as that mesh's bounds.
class BoxCollider : public Collider {
public:
    Vec3 GetCenter() const { return center; }
    Vec3 GetSize() const { return size; }
    void SetCenter(Vec3 value) { Reshape(center, value); }
    void SetSize(Vec3 value) { Reshape(size, value); }

private:
    void OnAttach() override;
    std::shared_ptr<CollisionShape> MakeShape(Vec3 scale) const override;
    Vec3 GetOffset() const override { return center; }

    Vec3 center;
    Vec3 size = Vec3::one;
};

}  // namespace Engine
