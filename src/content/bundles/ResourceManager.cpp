#include "content/bundles/ResourceManager.h"

#include "content/addressables/AddressablesManager.h"
#include "content/bundles/AssetBundleManager.h"
#include "content/bundles/SimAssetManager.h"
#include "core/config/AppConst.h"

namespace Velmor::Manager {

using namespace Engine;

void ResourceManager::Initialize() {
    if (AppConst::DebugMode)
        debugLoader = std::make_shared<SimAssetManager>(this);
    else
        bundleLoader = std::make_shared<AssetBundleManager>(this);
    LoadLocalIconDic();
    AddressablesManager::Init();
    isOnUpdate = isOnLateUpdate = true;
}

// Valid only after Initialize and outside debug mode; bundleLoader is null otherwise.
AssetBundleManager& ResourceManager::Bundles() const { return Require(bundleLoader, "the bundle loader"); }
SimAssetManager& ResourceManager::StandIn() const { return Require(debugLoader, "the debug-mode loader"); }

void ResourceManager::OnUpdate(float deltaTime) {
    // Tests the pointer itself instead of going through Bundles(), so a tick that comes before
    // Initialize does nothing.
    if (!AppConst::DebugMode && bundleLoader) bundleLoader->Update(deltaTime);
}

void ResourceManager::InitResManifest(const std::string& manifestName, Action initOK) {
    AppConst::DebugMode ? StandIn().Initialize(initOK) : Bundles().Initialize(manifestName, std::move(initOK));
}

void ResourceManager::InitResManifestLuaFunc(const std::string& manifestName, Script::Table table,
                                             Script::Function func) {
    // Captured by copy, because the manifest may be ready only after this call has returned and
    // its parameters are gone.
    InitResManifest(manifestName, [=] { CallWithTable(table, func); });
}

void ResourceManager::Load(const std::string& abName, AssetNames assetNames, const Type* assetType,
                           ObjectCallback action, Script::Function func, DownLevel downLevel) {
    if (AppConst::DebugMode) return StandIn().LoadAsset(abName, assetNames, assetType, action, func);
    Bundles().LoadAsset(abName, std::move(assetNames), assetType, std::move(action), std::move(func), downLevel);
}

void ResourceManager::LoadAssetAsync(const std::string& abName, AssetNames assetNames, const Type* assetType,
                                     Script::Function func, DownLevel downLevel) {
    Load(abName, std::move(assetNames), assetType, nullptr, std::move(func), downLevel);
}

void ResourceManager::LoadAssetAsyncAb(const std::string& abName, BundleCallback dataFun) {
    // With no names, no type and no other callback, dataFun is the request's one way to answer.
    if (AppConst::UpdateMode)
        Bundles().LoadAsset2(abName, {}, nullptr, nullptr, {}, std::move(dataFun), DownLevel::Middle);
}

void ResourceManager::LoadAddressableAsync(const std::string& path, AssetNames assetNames, const Type* assetType,
                                           Script::Function func) {
    if (AppConst::DebugMode) return StandIn().LoadAsset2(path, assetNames, assetType, nullptr, func);
    // Swaps the extension for that of bundles: "ui/shop.prefab" becomes "ui/shop" plus
    // AppConst::ExtName. Without a dot, rfind gives npos and substr keeps the whole path.
    const std::string abName = path.substr(0, path.rfind('.')) + AppConst::ExtName;
    // The names count only on the bundle branch; the addressable load gets the path with its own
    // extension and no names.
    if (AddressablesManager::CheckExternalResExist(abName))
        LoadAssetAsync(abName, std::move(assetNames), assetType, std::move(func));
    else
        AddressablesManager::LoadGameObjectAsset(path, assetType, std::move(func));
}

void ResourceManager::PreloadAssetBundle(const std::string& abName, DownLevel level, Script::Table table,
                                         Script::Function func) {
    // The script is called back before this returns, and only if it gave both a table and a
    // function.
    if (AppConst::DebugMode || !AppConst::bDoCutFirstPackage) return CallWithTable(table, func);
    Bundles().PreDownloadAllAB(abName, level, std::move(table), std::move(func));
}

void ResourceManager::DownloadDynamicRes(const std::string& abName, Script::Table table, Script::Function func) {
    if (AppConst::DebugMode) return CallWithTable(table, func);
    StartCoroutine(AssetBundleManager::DownloadDynamicRes(abName, std::move(table), std::move(func)));
}

void ResourceManager::UnloadAssetBundle(const std::string& abName, bool isThorough, bool isForce) {
    if (!AppConst::DebugMode) Bundles().UnloadAssetBundle(abName, isThorough, isForce);
}

bool ResourceManager::IsExistAssetBundle(const std::string& abName) const {
    // The short circuit matters: in debug mode there is no bundle loader for Bundles() to return.
    return AppConst::DebugMode || Bundles().IsExistAssetBundle(abName);
}

void ResourceManager::UnloadAssetTexture(Texture* texture) const { AssetBundleManager::UnloadAssetTexture(texture); }
void ResourceManager::UnloadAssetMat(Material* material) const { AssetBundleManager::UnloadAssetMat(material); }

}  // namespace Velmor::Manager
