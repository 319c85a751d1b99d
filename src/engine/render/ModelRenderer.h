#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace Engine {

/// The base of the renderers that draw a mesh.
class ModelRenderer : public Renderer {
public:
    Mesh* GetSharedMesh() const { return mesh; }

    /// The renderer's own: the first call puts a copy in the place of a shared one.
    Mesh* GetMesh() { return mesh = ownAssets.Own(mesh.Get()); }
    void SetMesh(Ref<Mesh> value);

    Bounds GetBounds() const override;
    Shape GetShape(const Camera& camera) override;

private:
    std::string_view DefaultShader() const override { return Shader::lit; }

    Ref<Mesh> mesh;
};

}  // namespace Engine
