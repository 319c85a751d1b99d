/*
 * Loads shaders from a fixed list of bundles, registers them by name and warms them up. Each
 * bundle arrives in a callback that adds its shaders at once; the callback that completes the
 * count starts the warm-up, which ends with `initOK`. The built-in outline shader is loaded
 * directly and does not wait for the bundles.
 */
#include "content/shaders/ShaderManager.h"

#include "content/bundles/ResourceManager.h"
#include "engine/render/ShaderVariantCollection.h"

namespace Velmor::Manager {

using namespace Engine;

namespace {

constexpr const char* shaderBundles[] = {"Shaders/ImageGray", "Shaders/Mobile-Scene", "Shaders/Mobile-Scene-Alpha",
                                         "Shaders/ImageGrayEx", "Shaders/Bloom"};

// Shared by the callbacks of one `LoadShaders` call through a shared pointer, so every copy of the
// callback counts in the same place.
struct Arrivals {
    std::size_t bundles = 0;
    std::vector<ShaderCollectionInfo> collections;
};

// The parameters are taken by value because the routine outlives the call that starts it;
// references could dangle after the first wait.
Routine WarmUp(std::vector<ShaderCollectionInfo> collections, Action initOK) {
    for (const ShaderCollectionInfo& info : collections) {
        info.varCols->WarmUp();
        // The collection serves only the warm-up; the shader itself stays registered in the
        // manager.
        Destroy(info.varCols);
        co_await NextFrame();
    }
    Log::Info("Init Shader OK!!!");
    if (initOK) initOK();
}

}  // namespace

void ShaderManager::LoadShaders(Action initOK) {
    const auto take = [this, initOK, arrived = std::make_shared<Arrivals>()](AssetList shaders, bool) {
        for (Object* asset : shaders) {
            if (!asset) continue;  // Its bundle was unloaded meanwhile.
            auto& shader = static_cast<Shader&>(*asset);
            auto& collection = Create<ShaderVariantCollection>();
            collection.Add(shader);
            arrived->collections.push_back({shader.GetName(), collection});
            AddShader(shader.GetName(), &shader);
            Log::Info("addShader1:" + shader.GetName());
        }
        // Counts bundles, not shaders, so a bundle that brings an empty list still counts towards
        // the end.
        if (++arrived->bundles == std::size(shaderBundles)) StartCoroutine(WarmUp(arrived->collections, initOK));
    };
    for (const char* bundle : shaderBundles) resMgr()->LoadAssetAsync<Shader>(bundle, std::nullopt, take);

    Shader* outline = Resources::Load<Shader>("Shaders/OutlineCustom");
    if (!outline) return Log::Error("the built-in resource Shaders/OutlineCustom is missing");
    AddShader(outline->GetName(), outline);
    // Says nothing about the bundles, whose shaders may still be on their way or not yet warmed
    // up.
    bHadInit = true;
}

void ShaderManager::AddShader(const std::string& name, Shader* shader) { mShaders.emplace(name, shader); }

Shader* ShaderManager::GetShader(const std::string& shaderName) const {
    const auto found = mShaders.find(shaderName);
    // An unknown name gives null, which is also the answer for a bundle's shader that has not
    // arrived yet.
    return found == mShaders.end() ? nullptr : found->second.Get();
}

}  // namespace Velmor::Manager
