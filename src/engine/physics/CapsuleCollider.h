#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

/// A cylinder with round ends, along its object's y axis.
class CapsuleCollider : public Collider {
public:
    Vec3 GetCenter() const { return center; }
    float GetRadius() const { return radius; }
    float GetHeight() const { return height; }
    void SetCenter(Vec3 value) { Reshape(center, value); }
    void SetRadius(float value) { Reshape(radius, value); }

    /// From tip to tip.
    void SetHeight(float value) { Reshape(height, value); }

private:
    std::shared_ptr<CollisionShape> MakeShape(Vec3 scale) const override;
    Vec3 GetOffset() const override { return center; }

    Vec3 center;
    float radius = 0.5f;
    float height = 2;
};

}  // namespace Engine
