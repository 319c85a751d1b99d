/*
 * Starts as the bounds of the mesh that its object shows, and builds its shape from half extents.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/physics/CollisionShape.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Mesh.h"

namespace Engine {

void BoxCollider::OnAttach() {
    const Mesh* mesh = MeshCollider::ShownMesh(GetObject());
    if (!mesh) return;
    SetCenter(mesh->bounds.center);
    SetSize(mesh->bounds.size);
}

std::shared_ptr<CollisionShape> BoxCollider::MakeShape(Vec3 scale) const {
    // Mirroring keeps extents positive: size 2 at scale -3 gives 3.
    return CollisionShape::Box(Abs(size * scale) / 2);
}

}  // namespace Engine
