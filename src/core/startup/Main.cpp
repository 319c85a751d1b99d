/*
 * Brings the game up from its host object and then links the engine's callbacks to the managers
 * and the scripts. `OnAwake` opens the data store, lets `Prepare` fill `AppConst` and register the
 * managers, and lets `Launch` start the platform bridge and the start-up chain. From then on each
 * update ticks the managers, and error records collected from the log are passed on one at a time.
 */
#include "core/startup/Main.h"

#include "content/store/DataStore.h"
#include "core/config/Deployment.h"
#include "core/startup/ErrorReports.h"
#include "core/startup/GameManager.h"
#include "core/tasks/CoroutineManager.h"
#include "core/util/Util.h"
#include "engine/base/Clock.h"
#include "engine/base/Text.h"
#include "engine/net/WebRequest.h"
#include "engine/scene/SceneObject.h"
#include "luabridge/state/LuaManager.h"
#include "luabridge/windows/FUIMgr.h"
#include "platform/bridge/GameSDK.h"
#include "platform/sdk/VelmorSDKManager.h"

using namespace Engine;
using SDK::Scripts::App::GameSDK;
using SDK::Scripts::Plat::platActionID;
using Velmor::Utility::Util;

namespace {

constexpr int requestsPerHost = 512;
// One record leaves per 100 frames, so ten waiting records take about a thousand frames.
constexpr int framesBetweenReports = 100;

constexpr int earlyPauseEvent = 20006;
constexpr int errorEvent = 40000;

// The engine's callbacks can come before the Lua manager, or its state, has been created.
bool LuaExists() { return BaseBehaviour::luaMgr() && BaseBehaviour::luaMgr()->Lua(); }

}  // namespace

Main::Main()
    : Develop(Deployment::Get("gameServerDevelop")),
      InterNet(Deployment::Get("gameServerHome")),
      ForeignNet(Deployment::Get("gameServerOverseas")),
      reportErrorList(std::make_shared<ErrorReports>()) {}

void Main::OnAwake() {
    DataStore::Open();  // Before anything writes to the data folder, or looks at what a killed run left there.
    Prepare();
    Launch();
}

void Main::Prepare() {
    AppConst::AppState = AppState::IsPlaying;
    // Subscribed first, so that errors from the rest of the preparation are caught. The callback
    // shares ownership of the reports, which therefore outlive this component for as long as the
    // log keeps the subscriber.
    Log::Subscribe([reports = reportErrorList](LogKind kind, std::string_view text) { reports->Capture(kind, text); });
    AppConst::ApplyDeployment();
    CopySettings();

    if (const SceneObject* host = SceneObject::Find("MainGame"))
        if (const Transform* debugCamera = host->GetTransform().Find("debugCam"))
            debugCamera->GetObject().SetActive(false);

    BaseBehaviour::Initialize();
    GetObject().GetOrAddComponent<CoroutineManager>();  // Before any other thread can queue work on it.
    GetObject().KeepAcrossScenes();
    WebRequest::SetLinksPerHost(requestsPerHost);
}

void Main::Launch() {
    // Reads what `CopySettings` stored, so `Prepare` must have run.
    const int sdkType = AppConst::domainType == DomainType::domain_Pellux ? 2 : 1;
    BaseBehaviour::velmorsdkMgr()->InitBy(sdkType, Text::Parse<int>(gameVersion));
    BaseBehaviour::gameMgr()->Initialize();
    Fgui::FUIMgr::Init();
}

void Main::CopySettings() const {
    AppConst::isDynamic = isDynamic;
    AppConst::JumpGuide = false;
    AppConst::DebugLua = DebugLua;
    AppConst::IsFocus = IsFocus;
    AppConst::IsLiuhai = IsLiuhai;
    AppConst::Channel = channel;
    AppConst::serverType = serverType;
    // Needs the addresses that the constructor took from the deployment, or that a setter has
    // replaced since.
    switch (serverType) {
        case ServerType::Develop: AppConst::NetServerAddr = Develop; break;
        case ServerType::InterNet: AppConst::NetServerAddr = InterNet; break;
        case ServerType::ForeignNet: AppConst::NetServerAddr = ForeignNet; break;
    }
    AppConst::GameVersion = gameVersion;
    AppConst::domainType = domainType;
    AppConst::gameResServerType = gameResServerType;
    AppConst::bDoCutFirstPackage = bDoCutFirstPackage;
    AppConst::GMMode = isOpenGM;
}

void Main::OnUpdate() {
    BaseBehaviour::OnUpdate(Clock::DeltaTime());
    if (Clock::FrameCount() % framesBetweenReports == 0) ReportOneError();
}

void Main::OnLateUpdate() { BaseBehaviour::OnLateUpdate(Clock::DeltaTime()); }

// The record leaves the queue before it is delivered, so a failed delivery is not tried again. The
// platform gets each record; the file and the event depend on `bReportError2Server`.
void Main::ReportOneError() {
    const std::optional<std::string> record = reportErrorList->TakeFirst();
    if (!record) return;
    GameSDK::GamePlat().DoAction(platActionID::event_buglyErrorReport, *record);

    const auto* platform = BaseBehaviour::velmorsdkMgr();
    if (!bReportError2Server || !platform) return;
    // A log that cannot be written must not feed itself: its failure would be the next record.
    try {
        platform->AddErrorLog2File(*record);
    } catch (const std::exception& failure) {
        // Only the first failure is told, and as a warning, a kind that `ErrorReports` does not
        // collect. The event below is sent even when the file could not be written.
        if (!std::exchange(errorLogFailed, true))
            Log::Warning("errors are not kept in the error log: {}", failure.what());
    }
    platform->SendEvent(errorEvent, "报错日志:" + *record);
}

void Main::OnPause(bool paused) {
    const auto* platform = BaseBehaviour::velmorsdkMgr();
    // Once Lua exists, the scripts hear of both pausing and resuming. Before that only pausing is
    // told, as an event, and only if the SDK is initialised.
    if (LuaExists())
        Util::CallLuaMethod("OnApplicationPause", paused);
    else if (paused && platform && platform->isInitVelmorSDK)
        platform->SendEvent(earlyPauseEvent, "进入后台");
}

void Main::OnFocus(bool focused) {
    if (LuaExists()) Util::CallLuaMethod("OnApplicationFocus", focused);
}

void Main::OnQuit() { AppConst::AppState = AppState::Exiting; }

void Main::OnDestroyMe() { Log::Info("~Main was destroyed"); }
