/*
 * Keeps a renderer's material slots, with the copies it owns, and tells whether some camera sees
 * it. The unshared getters write what `ownAssets` returns back into the slots, and the setters
 * pass their materials to `ownAssets.Hold` first. `Dismantle` releases the lot.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/render/ActiveSet.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

Material* Renderer::GetMaterial() {
    if (materials.empty()) return nullptr;
    return materials.front() = ownAssets.Own(materials.front().Get());
}

const std::vector<Ref<Material>>& Renderer::GetMaterials() {
    for (Ref<Material>& material : materials) material = ownAssets.Own(material.Get());
    return materials;
}

void Renderer::SetMaterial(Ref<Material> material) {
    ownAssets.Hold(material);
    if (materials.empty()) materials.emplace_back();
    materials.front() = material;
}

Material& Renderer::SetMaterialCopy(const Material& source) {
    auto& copy = static_cast<Material&>(ownAssets.Copy(source));
    SetMaterial(&copy);
    // The old copy goes only after the new one has its slot, and stays when it was itself the
    // source.
    const Material* previous = std::exchange(lastCopy, copy);
    if (previous && previous != &source) ownAssets.Release(*previous);
    return copy;
}

void Renderer::SetMaterials(std::vector<Ref<Material>> list) {
    for (const Material* material : list) ownAssets.Hold(material);
    materials = std::move(list);
}

Material* Renderer::MaterialFor(std::size_t part) const {
    if (materials.empty()) return &Material::Default(DefaultShader());
    // Parts past the last slot share it: with 2 slots, part 5 gets slot 1.
    return materials[std::min(part, materials.size() - 1)];
}

bool Renderer::IsVisible() const {
    if (!IsActive()) return false;
    const Bounds bounds = GetBounds();
    return std::ranges::any_of(ActiveSet<Camera>::All(), [&](const Camera* camera) {
        // The layer and centre test comes first; the frustum is then tested with the whole bounds.
        return camera->Shows(GetObject().GetLayer(), bounds.center) && camera->GetFrustum().Touches(bounds);
    });
}

void Renderer::OnEnable() { ActiveSet<Renderer>::Add(*this); }

void Renderer::OnDisable() { ActiveSet<Renderer>::Remove(*this); }

void Renderer::Dismantle() {
    Component::Dismantle();
    ownAssets.Release();
}

}  // namespace Engine
