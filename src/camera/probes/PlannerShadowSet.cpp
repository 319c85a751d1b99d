/*
 * The height goes to the shaders' global properties once, at start. The static switches work
 * without an instance: they look up the shadow shader in its bundle and cap its level of detail.
 */
#include "camera/probes/PlannerShadowSet.h"

#include "content/bundles/AssetBundleManager.h"
#include "content/bundles/ResourceManager.h"
#include "engine/render/Shader.h"

using namespace Engine;

void PlannerShadowSet::OnStart() { Shader::Globals().SetFloat(heightProperty, high); }

void PlannerShadowSet::SetDetail(std::string_view logLine, int lod) {
    const auto& loader = BaseBehaviour::resMgr()->GetAssetBundleManager();
    Shader* shader = loader ? loader->GetLoadShader("shaders.kelbund", "PlannerShadow") : nullptr;
    Log::Info("{}{}", logLine, shader ? shader->GetName() : "");
    if (shader) shader->maximumLod = lod;
}
