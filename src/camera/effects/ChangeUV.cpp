/*
 * Puts a copy of a skin on the model, from a loaded resource or from the list, and shifts that
 * copy's texture to one frame.
 */
#include "camera/effects/ChangeUV.h"

#include "content/dynamic/AssetMgr.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/types/Type.h"

using namespace Engine;

void ChangeUV::LoadDiceMaterial(const std::string& resPath) {
    const auto onLoaded = [self = Ref(this)](const std::string& key) {
        // The component may be gone by the time the resource arrives.
        const auto job = self ? AssetMgr::GetRes(key) : nullptr;
        if (!job) return;
        if (const auto* skin = job->GetTypeAssetBundleData(&TypeOf<Material>()).As<Material>()) self->Wear(*skin);
    };
    AssetMgr::LoadRes(resPath, onLoaded, &TypeOf<Material>());
}

void ChangeUV::ResetMaterials(int index) { Wear(*At(materials, index)); }

// A new copy starts with the skin's own offset, so `ChangeGoUV` must follow again.
void ChangeUV::Wear(const Material& skin) {
    material = go->RequireComponent<SkinnedMeshRenderer>().SetMaterialCopy(skin);
}

void ChangeUV::ChangeGoUV(int offset) {
    Material& skin = Require(material, "the die's material");
    if (uvSize == 0) throw Error("the uvSize of {} is 0", GetName());
    // Frame 3 of 7 starts at about 0.43.
    uv = static_cast<float>(offset) / uvSize;
    skin.mainTextureOffset = {uv, 0};
}
