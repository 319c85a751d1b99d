#pragma once

#include "content/downloads/ListedFile.h"
#include "content/dynamic/Adapters.h"

namespace Copies {
struct Copy;
}

namespace Engine {
class Component;
class Texture;
}  // namespace Engine

/// One line of "dynamicfiles.txt".
struct FileVdataInfo {
    std::string bundleName;  ///< The parts of its path, joined by '@'.
    std::string vData;       ///< The MD5.
    std::optional<std::string> size;
};

/// Loads dynamic resources: the bundles that the list "dynamicfiles.txt" names, by their logical path. Each comes from
/// the data folder or the package if a copy there has the listed digest, and else from the server. A finished job is
/// cached until a caller removes it. Callbacks may run inside the call.
class AssetMgr {
public:
    using Job = LoaderBytesVO::Job;
    using AssetType = const Engine::Type*;

    /// Fetches the lists, and runs `done` once the server's has arrived; outside update mode, at once.
    static void Init(Engine::Component* host, Engine::Action done);

    // The server's list. These answer none for what it lacks.
    static std::shared_ptr<FileVdataInfo> GetFileBundleInfo(std::string_view pathName);
    static std::shared_ptr<FileVdataInfo> GetFileBundleInfoAllName(std::string_view name);
    static std::optional<std::string> GetFileBundleInfoVData(const std::string& key);
    static std::vector<std::string> GetAllfileNameList();

    /// Whether it can be loaded without a download.
    static bool CheckUpdateFile(const std::string& pathName);

    /// Whether the data folder's file is the current copy (`Copies::Current`): it has this digest, compared as the
    /// download roads compare it (any file has, when the list gives none), and has not failed to open. One that has
    /// another stays until a download that is admitted replaces it. A file is hashed at most once, and on the pool
    /// (`KnownDigests::Learn`): until its digest is known, the answer is false.
    static bool CheckMd5File(std::string_view pathName, std::string_view v);
    static bool CheckMd5FileStreamingAssets(const std::string& pathName, std::string_view v);

    /// Without a type, the job's data is the bundle. An unlisted path gives `errorback` null.
    static Job LoadAssetBundle(const std::string& pathName, JobCallback callback = nullptr, AssetType resType = nullptr,
                               AnyValue target = {}, JobCallback errorback = nullptr, bool isLoadIndex = true,
                               bool isLoop = false);

    /// As `LoadAssetBundle`; the callback gets the path, under which `GetRes` has the job.
    static Job LoadRes(const std::string& resUrl, NameCallback callback, AssetType type = nullptr,
                       JobCallback errorFun = nullptr, bool isLoadIndex = true, bool isLoop = false);

    /// `LoadRes`, one at a time: local files by `index`, and beside them downloads in the order of asking.
    static void AddLoadResList(const std::string& resUrl, NameCallback callback, AssetType type = nullptr,
                               NameCallback errorFun = nullptr, int index = 1, bool isLoadIndex = true,
                               bool isLoop = false);

    /// Opens the scene's bundle. Only the latest request is answered.
    static void LoadScene(const std::string& sceneName, const std::optional<std::string>& mapName,
                          NameCallback callback);

    // The three sources, each through the cache.
    static Job LoadWWWPath(const std::string& newPasth, const std::string& pathName, AssetType type,
                           JobCallback callback = nullptr, AnyValue target = {}, JobCallback errorFun = nullptr,
                           bool isLoadIndex = true, bool isLoop = false);
    static Job LoadStreamingAssetsPath(const std::string& newPasth, const std::string& pathName, AssetType type,
                                       JobCallback callback = nullptr, AnyValue target = {},
                                       JobCallback errorFun = nullptr);

    /// Without a type, the job's data is the file's bytes, and it is not cached.
    static Job LoadDataPath(const std::string& urlName, const std::string& pathName, AssetType type,
                            JobCallback callback = nullptr, AnyValue target = {}, JobCallback errorback = nullptr,
                            bool isLoadIndex = true);

    // The cache. Removing a job unloads its bundle with all its assets.
    static Job GetRes(const std::string& resUrl);
    static void AddResLoad(const Job& job);
    static void RemoveLoad(const std::string& pathName);
    static void UnloadAssetBundleBy(const std::string& resUrl);
    static void PrintAllResMap();

    // Straight from the server, by file name, and past the cache.
    static Job LoadWeb(const std::string& pathName, const std::optional<std::string>& v, AssetType type,
                       JobCallback callback = nullptr, AnyValue target = {}, JobCallback errorFun = nullptr,
                       int timeout = 0, int loadMaxIndex = LoaderBytesVO::defaultAttempts);
    static Job Load(const std::string& pathName, AssetType type, JobCallback callback = nullptr, AnyValue target = {});
    static void LoadModel(const std::string& path, JobCallback callback = nullptr);
    static void ClearModel();

    /// `target` is an image of the widgets, or an image or a loader of the toolkit.
    static void LoadAndSetSprite(const std::string& path, AnyValue target);

    /// Fetches a listed file into the data folder, with one attempt, and loads nothing. Exactly one action runs: a body
    /// that is not admitted, like a failed request, runs `errorFun` and leaves the file as it was.
    static void DownloadBackRes(const std::string& pathName, Engine::Action callback = nullptr,
                                Engine::Action errorFun = nullptr);
    static void DownloadRes(const std::string& pathName, NameCallback callback = nullptr,
                            NameCallback errorFun = nullptr);

    /// Fetches an image into the data folder, once. The callback gets `cmd` and
    /// {"data":{"file":path},"success":true or false}.
    static void HttpDownload(const std::string& url, const std::string& cmd,
                             Engine::Delegate<void(std::string, std::string)> callback, float timeout = 10);
    static Engine::Texture& ReadImg(const std::string& path, int width = 200, int height = 200);

    static std::string GetByteToUtfString(std::string_view bytes, int headSize = 0);
    static std::optional<std::string> GetExtName(AssetType type);
    static std::string GetWWWStreamingAssetsPath();
    static std::string DataPath();
    static std::string FormatPath(std::string_view path);

    static inline Engine::Ref<Engine::Component> LoadMonoBehaviour;  ///< Runs the routines.
    static inline std::string WebUrl;

    /// Scratch lists for putting the local queue in order.
    static inline std::vector<std::shared_ptr<LoaderRes>> LoaderResList0, LoaderResList1, LoaderResList2;

private:
    friend class LoaderBytesVO;

    /// On the host, or before `Init` on the entry component.
    static void StartRoutine(Engine::Routine routine);

    /// Admits the reply's body as the listed file that it is to become in the data folder, and stores it, waiting for
    /// room when there is none (`Room::Keep`). Then exactly one of `stored` and `failed` runs. Its log lines begin
    /// with `logPrefix`.
    static Engine::Routine KeepDownload(std::shared_ptr<const Engine::WebRequest> reply, FileVdataInfo entry,
                                        std::string logPrefix, Engine::Action stored, Engine::Action failed);

    static std::string AddressOf(const FileVdataInfo& entry);

    /// Which copy of the listed file is current; `shipped` is the package's, where its list gives the same digest.
    static Copies::Copy CurrentCopy(const FileVdataInfo& entry, const std::string& shipped);

    /// What a file job that opens a data folder's copy whose digest is not known yet checks first; none for another.
    static std::optional<ListedFile> TakeUnverified(const std::string& file);
    static void ForgetPackageCopy(const std::string& bundleName);
    static Engine::Routine FetchInBackground(FileVdataInfo entry, Engine::Action callback, Engine::Action errorFun);
};
