/*
 * Moves `total` back and forth between the two colours and writes the blend to the materials as
 * emission. Enabling sets the emission maps that the colour tints, and disabling removes them and
 * restores the start colour.
 */
#include "camera/effects/ModelFade.h"

#include "engine/base/Clock.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"

using namespace Engine;

namespace {

constexpr std::string_view emissionMap = "_EmissionMap", emissionColor = "_EmissionColor";

}  // namespace

const std::vector<Ref<Renderer>>& ModelFade::Renderers() {
    // An empty list also counts as found, so an object without renderers is not searched again.
    if (!rs) {
        const auto found = GetObject().GetComponentsInChildren<Renderer>();
        rs.emplace(found.begin(), found.end());
    }
    return *rs;
}

void ModelFade::ForEachMaterialWith(std::string_view property, FunctionRef<void(Material&)> visit) {
    for (Renderer* renderer : Renderers())
        if (Material* material = renderer ? renderer->GetMaterial() : nullptr)
            if (material->HasProperty(property)) visit(*material);
}

void ModelFade::ResetEmissionTexture() {
    ForEachMaterialWith(Material::mainTexture,
                        [](Material& material) { material.SetTexture(emissionMap, material.GetMainTexture()); });
}

void ModelFade::SetEmissionColor(Color color) {
    ForEachMaterialWith(emissionColor, [&](Material& material) { material.SetColor(emissionColor, color); });
}

void ModelFade::OnFrame() {
    // With a `loopTime` of 2, a frame of 0.1 seconds moves it by 0.05; 0 holds it still.
    if (loopTime != 0) total += Clock::DeltaTime() / loopTime * loopOp;
    curColor = Lerp(startColor, endColor, total);
    // Sets the direction instead of flipping it, so a `total` still past the end after a short
    // frame keeps heading back.
    if (total >= 1) loopOp = -1;
    if (total <= 0) loopOp = 1;
    Play();
}

void ModelFade::OnDisable() {
    ForEachMaterialWith(emissionMap, [](Material& material) { material.SetTexture(emissionMap, nullptr); });
    SetEmissionColor(startColor);
}
