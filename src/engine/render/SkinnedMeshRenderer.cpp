/*
 * Poses a mesh on the processor at each request, blending every vertex by its bones' matrices into
 * `posed`.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include "engine/scene/Transform.h"

namespace Engine {

Shape SkinnedMeshRenderer::GetShape(const Camera& camera) {
    const Shape atRest = ModelRenderer::GetShape(camera);
    if (!atRest.mesh || atRest.mesh->GetSkin().influences.empty()) return atRest;
    const Mesh::Skin& skin = atRest.mesh->GetSkin();

    // Starting from the object's own matrix keeps vertices of absent bones at rest.
    std::vector<Affine> toWorld(skin.toBone.size(), atRest.toWorld);
    for (std::size_t i = 0; i < toWorld.size() && i < bones.size(); ++i)
        if (bones[i]) toWorld[i] = bones[i]->LocalToWorld() * skin.toBone[i];

    posed = *atRest.geometry;
    auto influence = skin.influences.begin();
    for (MeshVertex& vertex : posed.vertices) {
        // Influences run in step with the vertices, so there must be one for each.
        const auto& [moving, weights] = *influence++;
        Vec3 position, normal;
        for (std::size_t i = 0; i < weights.size(); ++i) {
            position += toWorld[moving[i]].MapPoint(vertex.position) * weights[i];
            normal += toWorld[moving[i]].MapVector(vertex.normal) * weights[i];
        }
        vertex.position = position;
        vertex.normal = Normalized(normal);
    }
    // The vertices are already in the world, so neither the object's matrix nor the mesh goes
    // along.
    return {&posed};
}

}  // namespace Engine
