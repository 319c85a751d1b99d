#pragma once

#include <map>
#include <optional>
#include <set>

#include "content/bundles/LoadAssetRequest.h"
#include "content/downloads/DownLevel.h"
#include "engine/base/Files.h"
#include "engine/base/OrderedMap.h"
#include "engine/routines/Routine.h"

namespace Engine {
class BundleManifest;
class Material;
class Shader;
class Texture;
}  // namespace Engine

namespace Velmor::Manager {

class ResourceManager;

struct AssetBundleInfo {
    Engine::Ref<Engine::Bundle> m_AssetBundle;
    int m_ReferencedCount = 0;  ///< May go below zero.
};

/// Loads the bundles of the manifest with their dependencies: it joins requests, downloads what a cut package lacks,
/// counts references, and unloads a bundle some time after its last.
///
/// The loads, `UnloadAssetBundle` and `PreDownloadAllAB` take a name in any form; the rest take a resolved one.
/// A request whose bundle cannot be opened is dropped with an error line, and none of its callbacks runs.
class AssetBundleManager : public std::enable_shared_from_this<AssetBundleManager> {
public:
    using Records = Engine::OrderedMap<std::string, std::shared_ptr<AssetBundleInfo>>;

    explicit AssetBundleManager(ResourceManager* /*owner*/) {}

    /// Loads the manifest, without which no other load is valid. `initOK` does not run when that fails.
    void Initialize(const std::string& manifestName, Engine::Action initOK);

    void LoadAsset(const std::string& abName, AssetNames assetNames, const Engine::Type* assetType,
                   ObjectCallback action, Script::Function func, DownLevel downLevel);

    /// With `dataFun`, only that is called, and nothing is loaded from the bundle.
    void LoadAsset2(const std::string& abName, AssetNames assetNames, const Engine::Type* assetType,
                    ObjectCallback action, Script::Function func, BundleCallback dataFun, DownLevel downLevel);

    /// Drops one reference, or with `isForce` all, of the bundle and of each of its dependencies.
    void UnloadAssetBundle(const std::string& abName, bool isThorough = false, bool isForce = false);

    /// Unloads the bundles whose delay has passed.
    void Update(float deltaTime);

    /// Lower case, with the extension, and with the folder of the manifest's first such bundle when it has none.
    /// Empty when there is no such bundle.
    std::string GetRealAssetPath(const std::string& abName) const;

    /// The current copy (`Copies::Current`): the data folder's, unless it has failed to open in this run; else the
    /// package's. Empty for a name that would lead out of their folder "res".
    std::string GetAssetFullPath(const std::string& abName) const;
    bool CheckExistAssetOutSide(const std::string& abName) const;
    bool IsExistAssetBundle(const std::string& abName) const;

    /// Null unless the bundle and all its dependencies are open.
    std::shared_ptr<AssetBundleInfo> GetLoadedAssetBundle(const std::string& abName) const;
    Records& LoadedAssetBundles() { return m_LoadedAssetBundles; }

    /// At once, from a bundle that is loaded. It counts no reference.
    Engine::Shader* GetLoadShader(const std::string& abName, const std::string& assetName) const;

    bool CheckDownloadAB(const std::string& abName) const;

    /// Downloads what a load would, and opens nothing. The function gets the table and `abName`.
    void PreDownloadAllAB(const std::string& abName, DownLevel downLevel, Script::Table table, Script::Function func);

    /// Fetches one file, with a few attempts. The function gets the table, whether or not it arrived.
    static Engine::Routine DownloadDynamicRes(std::string abName, Script::Table table, Script::Function func);

    void PrintAllAssetBundle() const;

    static void UnloadAssetTexture(Engine::Texture* texture);
    static void UnloadAssetMat(Engine::Material* material);

    // For the scripts.
    std::string checkStr1 = "dynamicres/material";
    std::string checkStr2 = "dynamicres/maps";
    std::string checkStr3 = "dynamicres/kitchenprefab";
    std::string checkStr4 = "dynamicres/scenes";

    /// The bundles that a load never downloads.
    std::map<std::string, bool> dontCheckDownLoadList;

private:
    using Names = std::vector<std::string>;

    struct UnloadAssetBundleRequest {
        std::shared_ptr<AssetBundleInfo> abInfo;
        double unloadTime = 0;
    };

    /// An open in progress.
    struct Opening {
        int loaders = 1;        ///< Those who wait for it: the bundle's first reference count.
        std::string waitingOn;  ///< The dependency that it has come to.
        bool ended = false;
    };

    /// The path of a bundle below `root`'s folder "res"; empty when the name would lead out of it.
    static std::string PathIn(const std::string& root, const std::string& abName);

    /// False, with an error line, for such a name.
    static bool AdmitName(const std::string& abName);

    /// Empty, and logged, when the name is unknown, or it or a dependency's is not admitted.
    std::string ResolveForLoading(const std::string& abName) const;

    void TakeManifest(const Engine::AssetList& assets, const Engine::Action& initOK);
    Names ManifestDependencies(const std::string& abName) const;
    const Names& CachedDependencies(const std::string& abName) const;
    void CacheDependencies(const std::string& abName);
    bool AddReference(const std::string& abName);

    void DownloadAllAB(const std::string& abName, DownLevel downLevel, Engine::Action then);
    void Download(Names selected, DownLevel downLevel, Engine::Action then);

    Engine::Routine OnLoadAsset(std::string abName);
    static Engine::Routine Serve(LoadAssetRequest request, std::string abName, Engine::Ref<Engine::Bundle> bundle);
    Engine::Routine OnLoadAssetBundle(std::string abName);
    static Engine::Routine JoinOpening(std::string abName, std::shared_ptr<Opening> opening);
    Engine::Routine OpenDependency(std::string abName, std::string dependency);
    bool IsWaitingOn(const std::string& waiter, const std::string& abName) const;
    bool IsStillOpening(const std::string& abName) const;

    /// Where a bundle is opened from (`GetAssetFullPath`).
    struct Location {
        std::string path;
        std::optional<Engine::Files::Stamp> inData;  ///< When it is the data folder's copy.
        bool cleared = false;  ///< The data folder's copy was no file: `path` is where it was, and is repaired.
    };
    Location Locate(const std::string& abName) const;

    enum class Replacement { None, StoredSince, Fetched, Package };

    /// The data folder's copy, which `opened` stamps, does not open or cannot be read: it is forgotten
    /// (`Copies::Forget`, and the file list's record), unless another file has been stored since. Says what takes its
    /// place for this open: the server's, where a load would fetch it; else the package's, which is taken back into
    /// the data folder once it has opened. `unsaid` is set when the warning that says which is still to be written.
    Replacement ForgetDamaged(const std::string& abName, const std::optional<Engine::Files::Stamp>& opened,
                              bool& unsaid);

    /// Opens what takes the place of a copy that `ForgetDamaged` forgot, and leaves it in `replaced`.
    Engine::Routine Replace(std::string abName, std::optional<Engine::Files::Stamp> opened,
                            std::shared_ptr<Engine::Ref<Engine::Bundle>> replaced);
    Engine::Routine OpenInto(std::string abName, std::shared_ptr<Engine::Ref<Engine::Bundle>> into);

    /// `evenUncut`: also where the package is whole, for a bundle that neither the data folder nor the package can
    /// give.
    Engine::Routine Fetch(std::string abName, bool evenUncut = false);

    /// Once a run for each bundle, so that a take-back that fails is tried again at the next start.
    void TakeBack(const std::string& abName, const std::optional<Engine::Files::Stamp>& replaced);
    static Engine::Routine TakeBackFromPackage(std::string abName, std::optional<Engine::Files::Stamp> replaced);

    void RemoveAssetBundleUnloadingList(const std::string& abName);
    void DropReference(const std::string& abName, bool isForce);

    Engine::Ref<Engine::BundleManifest> m_AssetBundleManifest;
    Names m_AllManifest;
    std::map<std::string, Names> m_Dependencies;
    Records m_LoadedAssetBundles;
    std::map<std::string, std::vector<LoadAssetRequest>> m_LoadRequests;
    std::map<std::string, std::shared_ptr<Opening>> m_AssetBundleLoadingList;
    Engine::OrderedMap<std::string, UnloadAssetBundleRequest> m_AssetBundleUnloadingList;
    float m_waitFreeTime = 30;
    std::set<std::string> takenBack;  ///< Bundles whose take-back this run has begun.
};

}  // namespace Velmor::Manager
