/*
 * Places the mesh's bounds and geometry in the world through the object's transform; without a
 * mesh, the shape is empty and default bounds are mapped instead.
 */
#include "engine/render/ModelRenderer.h"

#include "engine/scene/Transform.h"

namespace Engine {

void ModelRenderer::SetMesh(Ref<Mesh> value) {
    ownAssets.Hold(value);
    mesh = value;
}

Bounds ModelRenderer::GetBounds() const {
    return (mesh ? mesh->bounds : Bounds{}).Mapped(GetTransform().LocalToWorld());
}

Shape ModelRenderer::GetShape(const Camera&) {
    return mesh ? Shape{&mesh->GetGeometry(), GetTransform().LocalToWorld(), mesh} : Shape{};
}

}  // namespace Engine
