#pragma once

#include "engine/render/ModelRenderer.h"

namespace Engine {

/// Draws a mesh whose vertices follow bones. Its bounds stay those of the mesh at rest.
class SkinnedMeshRenderer : public ModelRenderer {
public:
    Shape GetShape(const Camera& camera) override;

    /// In the order of the mesh's bones. What belongs to a missing one stays at rest.
    std::vector<Ref<Transform>> bones;

private:
    Geometry posed;
};

}  // namespace Engine
