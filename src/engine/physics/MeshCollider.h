#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

class Mesh;

/// The triangles of a mesh, which rays hit from the front only. On a moving body it acts as its convex hull.
class MeshCollider : public Collider {
public:
    /// Null when the object shows none.
    static Mesh* ShownMesh(const SceneObject& object);

    /// Without a mesh of its own it has the one that its object shows.
    Mesh* GetMesh() const { return mesh; }
    void SetMesh(Ref<Mesh> value);

private:
    std::shared_ptr<CollisionShape> MakeShape(Vec3 scale) const override;

    Ref<Mesh> mesh;
};

}  // namespace Engine
