// The chain that loads a window's templates and packages, and the counts that it takes.

#include "content/bundles/ResourceManager.h"
#include "content/dynamic/AssetMgr.h"
#include "core/config/AppConst.h"
#include "engine/assets/Bundle.h"
#include "engine/toolkit/UiPackage.h"
#include "luabridge/windows/BaseFGUI.h"
#include "luabridge/windows/FUIMgr.h"
#include "luabridge/windows/LoadingUIWin.h"
#include "luabridge/windows/PrefabMgr.h"

using namespace Engine;
using Fgui::FUIMgr;
using Fgui::LoadingUIWin;
using Job = AssetMgr::Job;

namespace {

// A download that finishes within this time has emptied `loadDic` before the timer fires, so the
// overlay does not flash up for it.
constexpr float overlayDelay = 0.9f;

// Each takes a count, and answers what releases it.

Action CountTemplate(const std::string& url) {
    PrefabMgr::AddRes(url);
    return [url] { PrefabMgr::RemoveRes(url); };
}

// With prefix "ui/" and name "Shop" the count is kept under "ui/Shop". The release passes the
// prefix too, so that `RemovePackage` can cut the key back to "Shop".
Action CountPackage(const std::string& prefix, const std::string& name, Bundle* bundle) {
    FUIMgr::AddPackage(prefix + name, bundle);
    return [prefix, name] { FUIMgr::RemovePackage(prefix, prefix + name); };
}

/// Another window may be waiting for the job whose callbacks are running, and must find its bundle still open.
void Release(Action release) { LoaderBytesVO::AfterCallbacks(std::move(release)); }

void Download(const std::string& url, JobCallback loaded, JobCallback failed) {
    AssetMgr::LoadAssetBundle(url, std::move(loaded), nullptr, {}, std::move(failed), /*isLoadIndex=*/false);
}

}  // namespace

// A ticket made as request 3 answers null as soon as the counter reaches 4, even if the window is
// still alive. `Dispose` does not touch the counter, which is why `isDispose` is tested as well.
BaseFGUI* BaseFGUI::Ticket::Holder() const {
    return window && window->requests == request && !window->isDispose && !window->IsDiscarded() ? window.Get()
                                                                                                 : nullptr;
}

void BaseFGUI::OnInit() {
    isDispose = false;
    // Lapses the tickets of an earlier chain, so that a late answer cannot move the new one
    // forward. `OpenShow` also reads this number to see whether `OnInit` has run.
    ++requests;
    if (packName) LoadePrefabRes();
}

void BaseFGUI::LoadePrefabRes() {
    // The index is a member, so each call picks up where the last one stopped. Templates that need
    // no download are counted in the loop; the first that needs one ends the call, and its
    // callback calls this method again.
    for (; prefabListIndex < prefabList.size(); ++prefabListIndex) {
        const std::string url = FUIMgr::PrefabsPath + prefabList[prefabListIndex];
        if (!PrefabMgr::IsRes(url) && AppConst::UpdateMode) return RequestTemplate(url);
        releases.push_back(CountTemplate(url));
    }
    LoadePaskRes();
}

void BaseFGUI::RequestTemplate(const std::string& url) {
    // Ends one template request. An empty `release` means that the download failed and there is no
    // count to keep. The index moves on either way, so a broken template does not hold up the
    // window.
    const auto goOn = [ticket = NewTicket()](const Action& release) {
        BaseFGUI* window = ticket.Holder();
        if (!window) {
            // The window no longer waits, so the count just taken is given back at once instead of
            // being stored.
            if (release) Release(release);
            return EndWaiting();
        }
        if (release) window->releases.push_back(release);
        ++window->prefabListIndex;
        window->LoadePrefabRes();
    };
    const auto loaded = [=](const Job& job) {
        if (!job->data) Log::Error("找不到ui资源" + url);
        goOn(CountTemplate(url));
    };
    const auto failed = [=](const Job&) {
        Log::Error("ui资源加载失败：" + url);
        goOn(nullptr);
    };
    // Comes before the download, so that an answer given at once finds the entry already made.
    WatchDownload(url, 1);
    Download(url, loaded, failed);
}

void BaseFGUI::LoadePaskRes() {
    // One index runs through both lists. With two entries in `packList` and one in
    // `showAddPackList`, index 2 stands for `showAddPackList[0]`.
    for (; packListIndex < packList.size() + showAddPackList.size(); ++packListIndex) {
        const std::string name = packListIndex < packList.size() ? packList[packListIndex]
                                                                 : showAddPackList[packListIndex - packList.size()];
        // False means that a request is out; `GoOnAfter` raises the index and calls this method
        // again.
        if (!TakePackage(name, PackageRole::Extra)) return;
    }
    LoadeRes();
}

void BaseFGUI::LoadeRes() {
    // A window that has its pane came only for the extra packages and must not build its content
    // twice.
    const bool hasPane = isInit && ui == GetContentPane();
    if (!hasPane && TakePackage(packName.value_or(""), PackageRole::Main)) CreatePane();
}

bool BaseFGUI::TakePackage(const std::string& name, PackageRole role) {
    const std::string prefix = FguiPackPath.value_or(""), key = prefix + name;
    // The mode test matches the one in `FixPaths`: where the path starts with "Assets/", the
    // package is added by path, with no bundle.
    if (FUIMgr::IsLoadDic.contains(key) || !AppConst::UpdateMode || (!isDynamic && AppConst::DebugMode)) {
        releases.push_back(CountPackage(prefix, name, nullptr));
        return true;
    }
    // The handlers are static and get copies of everything, because the window may be gone when
    // the answer comes.
    const Ticket ticket = NewTicket();
    const auto loaded = [=](Bundle* bundle) { OnPackageLoaded(ticket, prefix, name, role, bundle); };
    // Dynamic packages are asked for by full key and have a failure callback. The others are asked
    // for by bare name, and a null bundle is their sign of failure.
    if (isDynamic) {
        WatchDownload(key, role == PackageRole::Extra ? 2 : 3);
        Download(
            key, [=](const Job& job) { loaded(job->data.As<Bundle>()); },
            [=](const Job&) { OnPackageFailed(ticket, key, role); });
    } else {
        Require(BaseBehaviour::resMgr(), "the resource manager")
            .LoadAssetAsyncAb(name, [=](const std::string&, Bundle* bundle) { loaded(bundle); });
    }
    return false;
}

// A late bundle is still counted and then released. If another window holds the package, its count
// goes from 1 to 2 and back to 1; if none does, the release drops it.
void BaseFGUI::OnPackageLoaded(const Ticket& ticket, const std::string& prefix, const std::string& name,
                               PackageRole role, Bundle* bundle) {
    EndWaiting();
    BaseFGUI* window = ticket.Holder();
    if (!bundle)
        Log::Error("找不到ui资源" + prefix + name);
    else if (window)
        window->releases.push_back(CountPackage(prefix, name, bundle));
    else
        Release(CountPackage(prefix, name, bundle));
    if (window) window->GoOnAfter(role);
}

void BaseFGUI::OnPackageFailed(const Ticket& ticket, const std::string& key, PackageRole role) {
    Log::Error("ui资源加载失败：" + key);
    BaseFGUI* window = ticket.Holder();
    // An extra package that fails is passed over; without the main one there is nothing to show.
    if (window && role == PackageRole::Extra) return window->GoOnAfter(role);
    EndWaiting();
    if (window) window->GiveUp();
}

void BaseFGUI::GoOnAfter(PackageRole role) {
    if (role == PackageRole::Main) return CreatePane();
    ++packListIndex;
    LoadePaskRes();
}

void BaseFGUI::WatchDownload(const std::string& url, int site) {
    if (!isShowLoading || AssetMgr::CheckUpdateFile(url)) return;
    AddLoadingRes(url);
    // Goes through `AddTimer`, so `Dispose` and `Dismantle` stop the check together with the
    // window's other timers.
    AddTimer(overlayDelay, 1, [self = Ref(*this), url, site] {
        Log::Info("fgui加入转圈检测{}:{}", site, url);
        self->CheckLoadingUI();
    });
}

void BaseFGUI::CheckLoadingUI() {
    if (loadDic.empty()) return LoadingUIWin::Hide();
    Log::Info("fgui加载转圈");
    for (const auto& [url, pending] : loadDic) Log::Info("fgui加载中:" + url);
    LoadingUIWin::ShowUI(showLoadingInfo);
}

// `loadDic` is shared, so this ends the waiting display for all windows at once.
void BaseFGUI::EndWaiting() {
    loadDic.clear();
    LoadingUIWin::Hide();
}

void BaseFGUI::CreatePane() {
    EndWaiting();
    const std::string package = packName.value_or(""), component = uiName.value_or("");
    Log::Info("创建包:{},创建ui:{}", package, component);
    Element* made = Toolkit::UiPackage::CreateObject(package, component);
    auto* content = dynamic_cast<Container*>(made);
    if (made && !content) {
        Log::Error("{} is not a container", made->resourceUrl);
        // An object of the wrong kind is not adopted by the window, so it has to be discarded
        // here.
        made->Discard();
    }
    if (!content) return GiveUp();

    // The pane is set before `SetUI` runs `InitUI`, so the window's own code finds its content in
    // place. `LoadeRes` later compares the two to see that nothing is left to build.
    SetContentPane(content);
    SetUI(content);
    // The script may have closed the window at once.
    if (ui == content) DoShowAnimation();
}

void BaseFGUI::GiveUp() {
    // Lapses any open ticket and makes the next `OpenShow` call `OnInit`. Since `ReleaseCounts`
    // resets the indexes, that show begins with the first entry.
    isDispose = true;
    ReleaseCounts();
    Hide();
}

void BaseFGUI::ReleaseCounts() {
    // Indexes and counts are reset together: an entry whose count has been given back must be
    // taken again.
    packListIndex = prefabListIndex = 0;
    for (Action& release : std::exchange(releases, {})) Release(std::move(release));
}
