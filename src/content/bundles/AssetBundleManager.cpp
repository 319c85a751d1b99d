// The loader's names, places and look-ups, and the unloading.

#include "content/bundles/AssetBundleManager.h"

#include "content/downloads/Copies.h"
#include "core/config/AppConst.h"
#include "core/framework/BaseBehaviour.h"
#include "core/util/Util.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/BundleManifest.h"
#include "engine/assets/Texture.h"
#include "engine/base/Clock.h"
#include "engine/base/Device.h"
#include "engine/base/Files.h"
#include "engine/base/Text.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"

namespace Velmor::Manager {

using namespace Engine;
using Utility::Util;

namespace {

// Names without folder or extension, which Initialize adds to make the keys of
// dontCheckDownLoadList.
constexpr const char* shippedPeople[] = {"npcchef1",     "npcchef2",     "npcchef3",    "npcchef4",
                                         "npccustomer1", "npccustomer2", "npccustomer3"};
constexpr const char* shippedPanels[] = {"collectionsysmainpanel",
                                         "fguibgpanel",
                                         "friendmainpanel",
                                         "loaderpanel",
                                         "loginguidetofacebookpanel",
                                         "loginpanel",
                                         "msgcenterpanel",
                                         "stealpanel",
                                         "mainpanel",
                                         "attackpanel",
                                         "commonrewardpanel"};

// The result is the wait before an unload, longer on devices with more memory: 2999 gives 30, 3000
// and 4999 give 60, and 5000 gives 150.
float UnloadDelay(int megabytes) { return megabytes < 3000 ? 30 : megabytes < 5000 ? 60 : 150; }

}  // namespace

void AssetBundleManager::Initialize(const std::string& manifestName, Action initOK) {
    m_waitFreeTime = UnloadDelay(Device::Current().systemMemory);
    // Drops the reference of an earlier Initialize, so that repeated calls do not add up: a count
    // of 1 falls to 0 and is queued, and the load below takes it off the queue and counts 1 again.
    // On a first start there is no record and nothing changes.
    UnloadAssetBundle(manifestName, true, false);
    const auto take = [self = shared_from_this(), initOK](AssetList assets, bool) {
        self->TakeManifest(assets, initOK);
    };
    // One name is asked for, so the callback gets a list of one entry, which TakeManifest relies
    // on when it takes the front.
    LoadAsset(manifestName, Names{BundleManifest::assetName}, &TypeOf<BundleManifest>(), take, {}, DownLevel::Middle);

    const auto neverDownload = [&](const char* folder, const auto& names) {
        // The keys must have the form that GetRealAssetPath returns, folder and extension
        // included, because loads look them up by the resolved name.
        for (const char* name : names) dontCheckDownLoadList[std::string(folder) + name + AppConst::ExtName] = true;
    };
    neverDownload("prefabs/maps/", shippedPeople);
    neverDownload("addressables/ui/", shippedPanels);
    neverDownload("addressables/ui_b/", shippedPanels);
}

void AssetBundleManager::TakeManifest(const AssetList& assets, const Action& initOK) {
    auto* manifest = dynamic_cast<BundleManifest*>(assets.front().Get());
    // On failure the members keep their earlier values and initOK does not run. The cast also
    // gives null for an asset that is null.
    if (!manifest) return Log::Error("the manifest bundle holds no manifest");
    m_AssetBundleManifest = manifest;
    m_AllManifest = manifest->GetAllBundles();
    Log::Info("{}", m_AllManifest.size());
    // Runs last, since it may start loads that need both the manifest and the list of names.
    if (initOK) initOK();
}

std::string AssetBundleManager::GetRealAssetPath(const std::string& abName) const {
    if (abName == AppConst::ResIndexFile) return abName;
    std::string name = Text::ToLower(abName);
    if (!name.ends_with(AppConst::ExtName)) name += AppConst::ExtName;
    // A name with a folder is taken as it is, without a look at the manifest, so an unknown one is
    // noticed later, when it is opened.
    if (Text::Contains(name, '/')) return name;

    // Compares the part after the last slash, and the first match wins: "MainPanel" becomes
    // "mainpanel" with the extension and finds an entry such as "addressables/ui/mainpanel" with
    // the same extension. An entry without a slash is compared whole, since npos + 1 is 0.
    for (const std::string& listed : m_AllManifest)
        if (std::string_view(listed).substr(listed.rfind('/') + 1) == name) return listed;
    Log::Info("GetRealAssetPath Error:>>" + name);
    return "";
}

std::string AssetBundleManager::PathIn(const std::string& root, const std::string& abName) {
    // "res" is joined to the root directly, so a root that is not empty must end in a separator.
    return Files::Inside(root + "res", abName).value_or("");
}

bool AssetBundleManager::AdmitName(const std::string& abName) {
    // The empty root is enough here, because the question is whether the name stays below "res",
    // not where that folder is.
    const bool admitted = !PathIn("", abName).empty();
    if (!admitted) Log::Error("the bundle name \"{}\" leads out of its folder", abName);
    return admitted;
}

std::string AssetBundleManager::ResolveForLoading(const std::string& abName) const {
    std::string name = GetRealAssetPath(abName);
    if (name.empty() || !AdmitName(name)) return "";
    // The dependencies are checked as well, because a load downloads and opens them by these names
    // without asking again.
    for (const std::string& dependency : ManifestDependencies(name))
        if (!AdmitName(dependency)) return "";
    return name;
}

std::string AssetBundleManager::GetAssetFullPath(const std::string& abName) const { return Locate(abName).path; }

auto AssetBundleManager::Locate(const std::string& abName) const -> Location {
    const std::string inData = PathIn(Util::DataPath(), abName), shipped = PathIn(Util::AppContentPath(), abName);
    const Copies::Copy copy = Copies::Current(inData, shipped);
    // No stamp is given, as there was no file to stamp. The flag makes OnLoadAssetBundle go on to
    // Replace when this path does not open.
    if (copy.cleared) return {inData, std::nullopt, true};
    // With neither, the open says what is missing.
    return {copy.source == Copies::Source::None ? shipped : copy.path, copy.stamp};
}

bool AssetBundleManager::CheckExistAssetOutSide(const std::string& abName) const {
    // The package's path is left out, so a bundle that exists only there gives false.
    return Copies::Current(PathIn(Util::DataPath(), abName)).source == Copies::Source::Data;
}

bool AssetBundleManager::IsExistAssetBundle(const std::string& abName) const {
    return Files::Exists(GetAssetFullPath(abName));
}

auto AssetBundleManager::ManifestDependencies(const std::string& abName) const -> Names {
    // The index file is loaded before there is a manifest, and has no dependencies even
    // afterwards.
    if (!m_AssetBundleManifest || abName == AppConst::ResIndexFile) return {};
    return m_AssetBundleManifest->GetAllDependencies(abName);
}

auto AssetBundleManager::CachedDependencies(const std::string& abName) const -> const Names& {
    // Lets a reference be returned for an unknown name. It is shared by all callers and stays
    // empty.
    static const Names none;
    const auto found = m_Dependencies.find(abName);
    return found == m_Dependencies.end() ? none : found->second;
}

void AssetBundleManager::CacheDependencies(const std::string& abName) {
    // An empty result leaves an earlier entry as it was.
    if (Names names = ManifestDependencies(abName); !names.empty()) m_Dependencies[abName] = std::move(names);
}

std::shared_ptr<AssetBundleInfo> AssetBundleManager::GetLoadedAssetBundle(const std::string& abName) const {
    const auto* record = m_LoadedAssetBundles.Find(abName);
    if (!record) return nullptr;
    // One missing dependency hides a bundle that is itself open, so null does not mean that the
    // bundle has no record.
    for (const std::string& dependency : CachedDependencies(abName)) {
        if (m_LoadedAssetBundles.contains(dependency)) continue;
        Log::Info("依赖未加载" + dependency);
        return nullptr;
    }
    return *record;
}

Shader* AssetBundleManager::GetLoadShader(const std::string& abName, const std::string& assetName) const {
    const auto record = GetLoadedAssetBundle(abName);
    if (record && record->m_AssetBundle) return record->m_AssetBundle->Load<Shader>(assetName);
    Log::Warning("shader为空:" + abName);
    return nullptr;
}

void AssetBundleManager::PrintAllAssetBundle() const {
    for (const auto& [name, record] : m_LoadedAssetBundles) Log::Info("ABMgr已加载ab:" + name);
}

void AssetBundleManager::UnloadAssetTexture(Texture* texture) { AssetStore::Unload(texture); }
void AssetBundleManager::UnloadAssetMat(Material* material) { AssetStore::Unload(material); }

void AssetBundleManager::RemoveAssetBundleUnloadingList(const std::string& abName) {
    // Takes entries off the queue without touching a count; the caller adds the references.
    if (m_AssetBundleUnloadingList.erase(abName)) Log::Info("取消卸载1:" + abName);
    for (const std::string& dependency : CachedDependencies(abName))
        if (m_AssetBundleUnloadingList.erase(dependency)) Log::Info("取消卸载2:" + dependency);
}

void AssetBundleManager::UnloadAssetBundle(const std::string& abName, bool /*isThorough*/, bool isForce) {
    const std::string name = GetRealAssetPath(abName);
    // The extension and folder are completed first, because records are kept under resolved names.
    // An unknown name resolves to nothing and drops nothing.
    DropReference(name, isForce);
    for (const std::string& dependency : CachedDependencies(name)) DropReference(dependency, isForce);
}

void AssetBundleManager::DropReference(const std::string& abName, bool isForce) {
    const auto record = GetLoadedAssetBundle(abName);
    if (!record) return;
    // The decrement below still follows, so a forced drop ends at -1: a count of 3 goes to 0, then
    // to -1, and is queued. Without force it would go to 2 and the bundle would stay.
    if (isForce) record->m_ReferencedCount = 0;
    Log::Info("尝试卸载:{}引用计数:{}", abName, record->m_ReferencedCount);
    if (--record->m_ReferencedCount <= 0)
        m_AssetBundleUnloadingList.emplace(abName, {record, Clock::Time() + m_waitFreeTime});
}

void AssetBundleManager::Update(float /*deltaTime*/) {
    for (auto next = m_AssetBundleUnloadingList.begin(); next != m_AssetBundleUnloadingList.end();) {
        // The iterator moves on before the entry may be erased, which would otherwise leave the
        // loop with an invalid one.
        const auto queued = next++;
        const auto& [name, request] = *queued;
        // An open may have counted on it since it was queued.
        if (request.abInfo->m_ReferencedCount <= 0) {
            // The entry stays queued for a later Update while its delay runs or while the same
            // bundle is being opened.
            if (request.unloadTime > Clock::Time() || m_AssetBundleLoadingList.contains(name)) continue;
            Engine::Destroy(request.abInfo->m_AssetBundle);
            m_LoadedAssetBundles.erase(name);
            Log::Info("成功卸载:" + name);
            Log::Info(name + " has been unloaded successfully");
        }
        // Comes last, since name and request refer into this entry. It also drops an entry whose
        // bundle has been counted again, which then stays loaded.
        m_AssetBundleUnloadingList.erase(queued);
    }
}

}  // namespace Velmor::Manager
