/*
 * Disables image effects at start where the render settings report no support, and makes a
 * material only from a shader that is present and supported.
 */
#include "engine/render/ImageEffect.h"

#include "engine/base/Log.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"

namespace Engine {

void ImageEffect::OnStart() {
    if (RenderSettings::Current().supportsImageEffects) return;
    Log::Warning("The image effect on {} is disabled: this device does not support image effects", GetName());
    SetEnabled(false);
}

Material* ImageEffect::CreateMaterial(Shader* shader) {
    return shader && shader->IsSupported() ? &Create<Material>(shader) : nullptr;
}

}  // namespace Engine
