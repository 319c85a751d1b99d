#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

/// A ball, which grows with the largest of its object's three scales.
class SphereCollider : public Collider {
public:
    Vec3 GetCenter() const { return center; }
    float GetRadius() const { return radius; }
    void SetCenter(Vec3 value) { Reshape(center, value); }
    void SetRadius(float value) { Reshape(radius, value); }

private:
    std::shared_ptr<CollisionShape> MakeShape(Vec3 scale) const override;
    Vec3 GetOffset() const override { return center; }

    Vec3 center;
    float radius = 0.5f;
};

}  // namespace Engine
