/*
 * Makes a collision shape from a mesh's triangles, either of its own mesh or, without one, of the
 * mesh that the object's renderer shows. That one is looked up anew each time a shape is made.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/physics/CollisionShape.h"
#include "engine/render/Mesh.h"
#include "engine/render/ModelRenderer.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

Mesh* MeshCollider::ShownMesh(const SceneObject& object) {
    const auto* renderer = object.GetComponent<ModelRenderer>();
    return renderer ? renderer->GetSharedMesh() : nullptr;
}

void MeshCollider::SetMesh(Ref<Mesh> value) { Reshape(mesh, value); }

std::shared_ptr<CollisionShape> MeshCollider::MakeShape(Vec3 scale) const {
    const Mesh* source = mesh ? mesh.Get() : ShownMesh(GetObject());
    if (!source) return nullptr;

    const Geometry& geometry = source->GetGeometry();
    std::vector<Vec3> corners;
    corners.reserve(geometry.indices.size());
    // Writes out three corners for each triangle, repeating shared vertices. The scale is applied
    // here because the pose of a shape carries none.
    for (const auto index : geometry.indices) corners.push_back(At(geometry.vertices, index).position * scale);

    // A mirror image would show its triangles' backs.
    if (scale.x * scale.y * scale.z < 0)
        for (std::size_t i = 0; i + 2 < corners.size(); i += 3) std::swap(corners[i], corners[i + 1]);
    // Null for a mesh with fewer than three indices.
    return CollisionShape::Triangles(corners);
}

}  // namespace Engine
