#pragma once

#include "content/dynamic/AnyValue.h"
#include "engine/routines/Routine.h"

namespace Engine {
class Bundle;
class SceneObject;
class WebRequest;
}  // namespace Engine

class LoaderBytesVO;
struct FileVdataInfo;

/// Takes the finished or failed job; null when none could be made.
using JobCallback = Engine::Delegate<void(std::shared_ptr<LoaderBytesVO>)>;
using NameCallback = Engine::Delegate<void(std::string)>;

/// One load of a dynamic resource, from a bundle file or from the web, and afterwards its result.
/// Callbacks are kept by the job's name: a job made while another of its name is under way only adds its own to that
/// one's, and they receive that one.
class LoaderBytesVO : public std::enable_shared_from_this<LoaderBytesVO> {
public:
    using Job = std::shared_ptr<LoaderBytesVO>;

    static constexpr int defaultAttempts = 5;

    /// `timeout` is in seconds for each attempt, and `loadMaxIndex` the number of attempts; 0 gives 20 and 5.
    /// `isLoadIndex` makes it wait its turn. With `isLoop` it starts over after the last attempt, and never fails.
    static Job New(bool isLocalPath, std::string resPath, std::string resName, const Engine::Type* type = nullptr,
                   JobCallback comFun = nullptr, AnyValue target = {}, bool isLoad = false,
                   JobCallback errorFun = nullptr, int timeout = 0, int loadMaxIndex = defaultAttempts,
                   bool isLoadIndex = true, bool isLoop = false);

    /// `New`, with `isLoad`.
    static Job Load(bool isLocalPath, std::string resPath, std::string resName, const Engine::Type* type = nullptr,
                    JobCallback comFun = nullptr, AnyValue target = {}, JobCallback errorFun = nullptr, int timeout = 0,
                    int loadMaxIndex = defaultAttempts, bool isLoadIndex = true, bool isLoop = false);

    /// A download that starts at once, joins no other, and leaves its request as the data.
    static Job DownLoad(std::string resPath, std::string resName, JobCallback comFun = nullptr,
                        JobCallback errorFun = nullptr);

    /// Hands this job to the success or the failure callbacks of its name, and forgets both.
    void ExeComFun(bool error = false);

    /// Runs the action at once; but from inside a job's callback, when the last of those callbacks has run.
    static void AfterCallbacks(Engine::Action action);

    /// Opens the reply as a bundle if need be.
    Engine::Bundle* GetAssetBundle();
    Engine::SceneObject* GetPrefab();

    /// The data, unless that is still the request: then the asset of exactly that type in the reply's bundle.
    AnyValue GetTypeAssetBundleData(const Engine::Type* assetType);
    AnyValue GetTextAssetByteToUtfString() const;

    /// By its path below "DynamicRes/".
    Engine::Object* LoadAssetBundleData(const std::string& path);

    std::optional<std::string> GetWebData() const;
    std::optional<std::string> GetWebText() const;
    float Progress() const;
    bool IsWWW() const { return www != nullptr; }

    /// Why its last attempt failed; empty when none has.
    const std::string& LastFailure() const { return lastFailure; }

    /// Unloads the bundle with all its assets. A download under way fails.
    void Dispose();

    /// How many jobs may run before the next has to wait its turn.
    static inline int LoadIngMainIndex = 5;

    std::string resName;
    std::string resPath;  ///< The file or the address.
    const Engine::Type* type = nullptr;
    AnyValue data;  ///< The picked asset; else the bundle, the request or the file's bytes.
    AnyValue target;
    bool isLoadAll = true;  ///< Open what was downloaded, and pick the asset.
    bool isLocalPath = true;
    Engine::Ref<Engine::Bundle> asset;
    bool isDamaged = false;  ///< The file did not open, since it is no bundle: reading it again gives nothing either.
    bool isStale = false;    ///< The data folder's file, checked before it was opened, is not the listed one.

private:
    static void LoadNext();

    void Start();
    void Finish(bool error);

    // Each runs on the host with the job that it was called on, and ends with `Finish`.
    Engine::Routine ReadFile(Job self, std::string path);
    Engine::Routine Download(Job self, std::string path);

    Engine::Routine Attempt(std::string path);

    /// The listed file that the reply becomes in the data folder, once admitted; null when it is kept nowhere.
    std::shared_ptr<FileVdataInfo> KeptAs() const;
    Engine::Routine OpenReply(std::string path);
    Engine::Routine PickAsset(std::string path);
    void GiveUp(const std::string& path);

    std::shared_ptr<Engine::WebRequest> www;
    std::string lastFailure;
    int loadMaxIndex = defaultAttempts;
    int timeout = 0;
    bool isLoop = false;
};
