#pragma once

#include "engine/render/Geometry.h"
#include "engine/render/Material.h"
#include "engine/render/OwnAssets.h"
#include "engine/scene/Component.h"

namespace Engine {

class Camera;
class Mesh;

/// What a renderer shows to one camera. It is good until the renderer is next asked, or changed.
struct Shape {
    const Geometry* geometry = nullptr;  ///< Null for nothing.
    Affine toWorld;
    const Mesh* mesh = nullptr;  ///< The owner of the geometry, if it is an asset's.
    Texture* texture = nullptr;  ///< Takes the place of the material's main texture.
};

/// The base of the components that draw something in the scene.
///
/// It has one material for each part of its shape. With none at all it uses a built-in one; an emptied slot draws
/// nothing.
class Renderer : public Component {
public:
    /// As they were set. Changing one changes everything that uses it.
    Material* GetSharedMaterial() const { return materials.empty() ? nullptr : materials.front().Get(); }
    const std::vector<Ref<Material>>& GetSharedMaterials() const { return materials; }

    /// The renderer's own: the first call puts copies in the place of shared ones. See `OwnAssets`.
    Material* GetMaterial();
    const std::vector<Ref<Material>>& GetMaterials();

    /// The first slot.
    void SetMaterial(Ref<Material> material);
    void SetMaterials(std::vector<Ref<Material>> list);

    /// Puts a new copy of its own in the first slot, and lets go of the one that the previous call made.
    Material& SetMaterialCopy(const Material& source);

    /// What a part is drawn with; null for nothing.
    Material* MaterialFor(std::size_t part) const;

    /// In the world.
    virtual Bounds GetBounds() const = 0;

    virtual Shape GetShape(const Camera& camera) = 0;

    /// Whether it is active and in the view of an active camera.
    bool IsVisible() const;

    Color color;               ///< Multiplies the colours of its vertices.
    PropertyBlock properties;  ///< These come before the materials' values.
    int sortingOrder = 0;      ///< Among what is transparent, a greater order is drawn later.
    bool castsShadows = true;
    bool receivesShadows = true;

protected:
    virtual std::string_view DefaultShader() const { return Shader::blended; }

    void OnEnable() override;
    void OnDisable() override;
    void Dismantle() override;

    OwnAssets ownAssets;

private:
    std::vector<Ref<Material>> materials;
    Ref<Material> lastCopy;
};

}  // namespace Engine
