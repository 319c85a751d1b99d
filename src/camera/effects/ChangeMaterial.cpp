/*
 * Swaps materials on a model and sets up blending, without keeping any state of its own. The
 * caller must hold on to what `ChangeShader` returns and hand it to `RevertShader`, since nothing
 * else here remembers the solid material.
 */
#include "camera/effects/ChangeMaterial.h"

#include "content/shaders/ShaderManager.h"
#include "engine/base/Random.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

using namespace Engine;

namespace {

constexpr float halfOpaque = 0.5f;
constexpr int shadersOwnQueue = -1;

struct ModeSettings {
    RenderingMode mode;
    BlendFactor source, destination;
    bool writesDepth;
    std::string_view keyword;  ///< On in this mode, and off in the others.
    int queue;
};

using enum BlendFactor;
// At an alpha of 0.25 both blended modes keep 0.75 of the background, but Fade adds a quarter of
// the source colour and Transparent all of it, which suits colours already multiplied by alpha.
constexpr ModeSettings modes[] = {
    {RenderingMode::Opaque, One, Zero, true, {}, shadersOwnQueue},
    {RenderingMode::Cutout, One, Zero, true, "_ALPHATEST_ON", RenderQueue::cutout},
    {RenderingMode::Fade, SrcAlpha, OneMinusSrcAlpha, false, "_ALPHABLEND_ON", RenderQueue::transparent},
    {RenderingMode::Transparent, One, OneMinusSrcAlpha, false, "_ALPHAPREMULTIPLY_ON", RenderQueue::transparent},
};

}  // namespace

Material* ChangeMaterial::ChangeShader(SceneObject& go, bool) {
    auto& renderer = go.RequireComponent<MeshRenderer>();
    Material* solid = renderer.GetMaterial();
    if (!solid) return nullptr;

    // Fetched before the renderer is touched, so a missing manager leaves the model solid.
    Shader* shader = Require(BaseBehaviour::shaderMgr(), "the shader manager").GetShader("Velmor/AlphaShaderNormal");
    // Changes go to a copy, because other models may share the solid material.
    Material& translucent = renderer.SetMaterialCopy(*solid);
    translucent.shader = shader;
    translucent.SetFloat("_AlphaScale", halfOpaque);
    return solid;
}

void ChangeMaterial::RevertShader(SceneObject& go, Material* m) {
    if (m) go.RequireComponent<MeshRenderer>().SetMaterial(m);
}

void ChangeMaterial::SetMaterialRenderingMode(Material& material, RenderingMode mode) {
    for (const ModeSettings& settings : modes) {
        if (settings.mode != mode) continue;
        material.SetFloat(Material::sourceBlend, static_cast<float>(settings.source));
        material.SetFloat(Material::destinationBlend, static_cast<float>(settings.destination));
        material.SetFloat(Material::depthWrite, settings.writesDepth ? 1 : 0);
        material.SetRenderQueue(settings.queue);
        // Goes through the whole table so that the keyword of an earlier mode is cleared; Opaque
        // has none and clears all three.
        for (const ModeSettings& any : modes)
            if (!any.keyword.empty()) material.SetKeyword(any.keyword, any.mode == mode);
    }
}

Color ChangeMaterial::RandomColor() {
    return {Random::Value(), Random::Value(), Random::Value(), Random::Range(0.0f, halfOpaque)};
}
