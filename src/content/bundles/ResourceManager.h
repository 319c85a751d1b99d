#pragma once

#include <map>

#include "content/bundles/LoadAssetRequest.h"
#include "content/downloads/DownLevel.h"
#include "core/framework/BaseManager.h"
#include "engine/assets/Resources.h"

namespace Engine {
class Material;
class Sprite;
class Texture;
}  // namespace Engine

namespace Velmor::Manager {

class AssetBundleManager;
class SimAssetManager;

/// The way to assets for native code and scripts. It hands loads to the bundle loader, or in debug mode to its
/// stand-in; and it keeps the stored head images, and snapshots of what is loaded.
class ResourceManager : public BaseManager {
public:
    void Initialize() override;
    void OnUpdate(float deltaTime) override;

    /// Every other load of a bundle is valid only once `initOK` has run.
    void InitResManifest(const std::string& manifestName, Engine::Action initOK);
    void InitResManifestLuaFunc(const std::string& manifestName, Script::Table table, Script::Function func);

    /// The function is called once, with the list of assets, and then released.
    void LoadAssetAsync(const std::string& abName, AssetNames assetNames, const Engine::Type* assetType,
                        Script::Function func, DownLevel downLevel = DownLevel::Middle);

    /// `action` does not run when the bundle cannot be opened.
    template <class T>
    void LoadAssetAsync(const std::string& abName, AssetNames assetNames, ObjectCallback action,
                        DownLevel downLevel = DownLevel::Middle) {
        Load(abName, std::move(assetNames), &Engine::TypeOf<T>(), std::move(action), {}, downLevel);
    }

    /// Does nothing outside update mode.
    void LoadAssetAsyncAb(const std::string& abName, BundleCallback dataFun);

    /// From the data folder's bundle of that path, if one was downloaded; else from the addressable content.
    void LoadAddressableAsync(const std::string& path, AssetNames assetNames, const Engine::Type* assetType,
                              Script::Function func);

    void PreloadAssetBundle(const std::string& abName, DownLevel level, Script::Table table, Script::Function func);
    void DownloadDynamicRes(const std::string& abName, Script::Table table = {}, Script::Function func = {});
    void UnloadAssetBundle(const std::string& abName, bool isThorough = false, bool isForce = false);
    bool IsExistAssetBundle(const std::string& abName) const;
    void UnloadAssetTexture(Engine::Texture* texture) const;
    void UnloadAssetMat(Engine::Material* material) const;

    // One of the two is null; before `Initialize`, both.
    const std::shared_ptr<AssetBundleManager>& GetAssetBundleManager() const { return bundleLoader; }
    const std::shared_ptr<SimAssetManager>& GetSimAssetManager() const { return debugLoader; }

    /// Reads the head images that are in the data folder now.
    void LoadLocalIconDic();
    Engine::Sprite& ChangeToSprite(Engine::Texture& texture) const;
    Engine::Sprite* LoadIcon(const std::string& key) const;

    // For finding bundles that are never unloaded: those in the second snapshot that the first lacks.
    void TakeSnapshot() const;
    void ClearSnapshot() const;
    void DiffSnapshot() const;

    // Built-in resources.
    template <class T>
    T* LoadResAsset(std::string_view path) const {
        return Engine::Resources::Load<T>(path);
    }

    template <class T>
    std::vector<T*> LoadResAssets(std::string_view path) const {
        std::vector<T*> all;
        for (Engine::Object* asset : Engine::Resources::LoadAll(path, Engine::TypeOf<T>()))
            all.push_back(static_cast<T*>(asset));
        return all;
    }

    template <class T>
    std::shared_ptr<Engine::AssetRequest> LoadResAsync(std::string path) const {
        return Engine::Resources::LoadAsync(std::move(path), Engine::TypeOf<T>());
    }

    /// A file of the data folder, as a text (`std::string`) or as bytes (`std::vector<char>`). None for any other `T`.
    template <class T>
    std::optional<T> LoadLocalAsset(std::string_view path) const {
        if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, std::vector<char>>)
            if (const auto bytes = ReadLocal(path, std::is_same_v<T, std::string>))
                return T(bytes->begin(), bytes->end());
        return std::nullopt;
    }

private:
    void Load(const std::string& abName, AssetNames assetNames, const Engine::Type* assetType, ObjectCallback action,
              Script::Function func, DownLevel downLevel);
    AssetBundleManager& Bundles() const;
    SimAssetManager& StandIn() const;

    static std::optional<std::string> ReadLocal(std::string_view path, bool asText);

    std::shared_ptr<AssetBundleManager> bundleLoader;
    std::shared_ptr<SimAssetManager> debugLoader;
    std::map<std::string, Engine::Ref<Engine::Sprite>> iconDic;  ///< By file name.
};

}  // namespace Velmor::Manager
