/*
 * Runs the start-up as an ordered table of stages, each handed a continuation that begins the next
 * one. `Initialize` applies the settings and enters the table through `Walk`; after that, finished
 * routines, loaders and at last the Lua scripts drive it on, until `OnScriptsReady` hands the game
 * over. The `StartUp` record is shared with the continuations, and a log subscriber and a routine
 * watcher feed it with reasons for a failure. `OnUpdate` turns a continuation that was let go of
 * uncalled into a stop, which `StartUpStop` then tells.
 */
#include "core/startup/GameManager.h"

#include <algorithm>
#include <filesystem>
#include <mutex>
#include <thread>

#include "camera/control/CameraManager.h"
#include "content/bundles/ResourceManager.h"
#include "content/downloads/Room.h"
#include "content/dynamic/AssetMgr.h"
#include "content/fonts/FontManager.h"
#include "content/screens/LoadingUI.h"
#include "content/screens/NoRoomDialog.h"
#include "content/shaders/ShaderManager.h"
#include "content/sound/SoundManager.h"
#include "content/update/CfgUpdateManager.h"
#include "content/update/ContentFiles.h"
#include "content/update/ExtractManager.h"
#include "content/update/Road.h"
#include "content/update/UpdateManager.h"
#include "core/config/GameSettings.h"
#include "core/framework/ManagementCenter.h"
#include "core/pools/ObjectManager.h"
#include "core/startup/Main.h"
#include "core/timers/CTimer.h"
#include "core/util/Util.h"
#include "engine/base/Clock.h"
#include "engine/base/Device.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Preferences.h"
#include "engine/base/Text.h"
#include "luabridge/facades/CSUtilManager.h"
#include "luabridge/state/LuaManager.h"
#include "platform/bridge/BaseGamePlat.h"
#include "platform/bridge/GameSDK.h"
#include "platform/network/NetworkManager.h"
#include "platform/sdk/VelmorSDKManager.h"
#include "script/State.h"
#include "simulation/ai/AIManager.h"
#include "simulation/kitchen/KitchenManager.h"
#include "tables/TableManager.h"

namespace Velmor::Manager {

using namespace Engine;
using Road::Report;
using SDK::Scripts::App::GameSDK;
using SDK::Scripts::Plat::platActionID;
using UI::LoadingUI;
using Utility::Util;

namespace {

// At the fallback rate of 30 frames a second this is 180 seconds; a higher frame rate shortens it.
constexpr int framesBetweenUploads = 5400;
constexpr float secondsBetweenReports = 3;
constexpr int framesBetweenManagers = 2;
constexpr int fallbackFrameRate = 30;

// Stages that more than one road reaches.
constexpr std::string_view dynamicList = "the dynamic list";
constexpr std::string_view configurationArchives = "the configuration archives";

// Keeps the data path up to and including `Android`, so `/storage/emulated/0/Android/data/...`
// leads to a look under `/storage/emulated/0/Android/obb/`. A path without that folder ends the
// probe silently. The result is only reported; no stage depends on it.
void ProbeExpansionFile() {
    constexpr std::string_view androidFolder = "Android";
    const std::string& data = Device::Current().persistentDataPath;
    const std::size_t found = data.find(androidFolder);
    if (found == data.npos) return;

    const std::string path =
        fmt::format("{0}/obb/{1}/main.{2}.{1}.obb", data.substr(0, found + androidFolder.size()), "com.Brenwick.Wenmar",
                    GameSDK::GamePlat().DoActionStr(static_cast<int>(platActionID::actionGetVersionName), ""));
    Report(Files::Exists(path) ? fmt::format("obb文件存在{},大小{}", path, std::filesystem::file_size(path))
                               : "obb文件不存在:" + path);
}

// Without the settings asset each mode flag here reads false, so `UpdateMode` comes out true and
// the start-up takes the full update road at the fallback frame rate. Must run before `Walk`,
// because the stage conditions read these flags.
void ApplySettings() {
    const GameSettings* settings = Util::LoadGameSettings();
    if (!settings) Report("读不出gameSetting配置");
    AppConst::LogMode = settings && settings->logMode;
    AppConst::DebugMode = settings && settings->debugMode;
    AppConst::GameFrameRate = settings ? settings->GameFrameRate : fallbackFrameRate;
    AppConst::LuaByteMode = settings && settings->luaByteMode;
    AppConst::UpdateMode = !AppConst::DebugMode;
    Util::SetDebugState(AppConst::LogMode);
    Clock::SetTargetFrameRate(AppConst::GameFrameRate);
}

/// A line of its own: an error from Lua goes on with where it was raised. A message may begin with empty lines.
std::string_view FirstLine(std::string_view text) {
    const std::size_t begin = std::min(text.find_first_not_of(" \t\r\n"), text.size());
    // Cuts at the last line break before the first visible character, so the line keeps its
    // indentation: in "\n\n  boom\nat x" the text starts at 4, the last break before it is at 1,
    // two characters go, and "  boom" is returned. With no break in front, `rfind` gives `npos`,
    // and adding one wraps to 0, so nothing is cut.
    text.remove_prefix(text.substr(0, begin).rfind('\n') + 1);
    return text.substr(0, text.find('\n'));
}

/// Null for none.
const char* PlatformFolder(GameResServerType type) {
    switch (type) {
        case GameResServerType::Android:
        case GameResServerType::AndroidPre: return "Android";
        case GameResServerType::AndroidTest: return "AndroidTest";
        case GameResServerType::iOS:
        case GameResServerType::iOSPre: return "iOS";
        case GameResServerType::iOSTest: return "iOSTest";
        // Null makes `SetAppConstResUrl` leave `ResUrl` as it was.
        default: return nullptr;
    }
}

}  // namespace

// What is known about the progress and the failure of the start-up. The manager and each
// continuation own it together, so a continuation let go of late still has something to tell; the
// log subscriber and the routine watcher hold it weakly. The first group of fields needs `lock`,
// the second belongs to the main thread.
struct GameManager::StartUp {
    /// Tells the start-up when its last copy goes without having been called.
    struct Continuation {
        explicit Continuation(std::shared_ptr<StartUp> startUp) : startUp(std::move(startUp)) {}
        // A copy would carry a `called` flag of its own, and the copy left uncalled would report a
        // drop. Copies of the action share one continuation through a `shared_ptr` instead.
        Continuation(const Continuation&) = delete;
        Continuation& operator=(const Continuation&) = delete;
        ~Continuation() {
            if (!called) startUp->Drop();
        }

        std::shared_ptr<StartUp> startUp;
        bool called = false;
    };

    /// A routine that ends with an error lets go of what it holds, and then writes the error as an exception line, on
    /// the same thread and in the same frame. Any other stage has written its line before it let go.
    void Drop() {
        const std::scoped_lock locked(lock);
        // Only the first drop counts. The latest error line serves as a provisional reason, which
        // `Write` replaces if the routine's own exception line follows.
        if (dropped) return;
        dropped = true;
        droppedBy = std::this_thread::get_id();
        droppedIn = Clock::FrameCount();
        stopLine = lastErrorLine;
    }

    void Write(LogKind kind, std::string_view text) {
        if (kind != LogKind::Error && kind != LogKind::Exception && kind != LogKind::Warning) return;
        const std::scoped_lock locked(lock);
        stageLine = {kind, std::string(FirstLine(text))};
        // A warning shows up in `Waiting`, but never becomes the reason for a stop.
        if (kind == LogKind::Warning) return;
        lastErrorLine = text;
        // Takes one exception line at most, and only from the thread and frame of the drop, so
        // that an unrelated later error does not replace the reason.
        if (dropped && !afterDrop && kind == LogKind::Exception && droppedBy == std::this_thread::get_id() &&
            droppedIn == Clock::FrameCount()) {
            afterDrop = true;
            stopLine = text;
        }
    }

    void Stop(std::string_view line) {
        // The first reason wins, so `OnUpdate` may repeat its call each frame after a drop. This
        // must not take `lock`: `OnUpdate` calls it with the lock held, and the mutex is not
        // recursive.
        if (finished || stop) return;
        stop = FirstLine(line);
        if (stop->find_first_not_of(" \t\r") == std::string::npos) stop = "an error without a message";
    }

    void Begin(std::string_view waited) {
        const std::scoped_lock locked(lock);
        stage = waited;
        // Otherwise `Waiting` would blame the new stage for a line written during an earlier one.
        stageLine.reset();
    }

    // Any thread may write a line, and let go of a continuation.
    mutable std::mutex lock;
    std::string stage;                                         ///< The stage that runs now.
    std::optional<std::pair<LogKind, std::string>> stageLine;  ///< The last warning or error since it began.
    std::string lastErrorLine;
    bool dropped = false;
    bool afterDrop = false;
    std::thread::id droppedBy;
    int droppedIn = 0;
    std::string stopLine;
    Log::Subscriber subscription;

    // On the main thread.
    RoutineWatcher watcher;  ///< Of every routine that the start-up starts.
    std::optional<std::string> stop;
    bool begun = false;     ///< The settings are applied, and the switches asked for.
    bool finished = false;  ///< `Main.OnInitOK` has come.

    // A road that waits for room stops the start-up there: the game waits, but a script run ends with its line.
    Room::Listening room{[this](const std::string& lack) { Stop(lack); }, nullptr};
    UI::NoRoomDialog noRoomDialog;
};

GameManager::GameManager() : startUp(std::make_shared<StartUp>()) {
    // Held weakly, so that the subscription does not keep the record alive. The locked pointer
    // keeps it alive while a line from another thread is being written.
    startUp->subscription = Log::Subscribe([watched = std::weak_ptr(startUp)](LogKind kind, std::string_view text) {
        if (const auto held = watched.lock()) held->Write(kind, text);
    });
    // Nothing but its end would tell that such a routine has ended short, and nothing may be waiting for that.
    startUp->watcher = std::make_shared<const std::function<void(const std::exception&)>>(
        [watched = std::weak_ptr(startUp)](const std::exception& error) {
            if (const auto held = watched.lock()) held->Stop(error.what());
        });
}

GameManager::~GameManager() { Log::Unsubscribe(startUp->subscription); }

std::string GameManager::LastErrorLine() const {
    const std::scoped_lock locked(startUp->lock);
    return startUp->lastErrorLine;
}

// Reads `stop` and `begun` without the lock, so it belongs on the main thread. Until `Initialize`
// has run to its end, a missing stop is itself a failure, and the last error line is the best
// reason there is.
std::optional<std::string> GameManager::StartUpStop() const {
    if (startUp->stop) return startUp->stop;
    // The settings and the switches come first, inside the creation of the host object.
    if (startUp->begun) return std::nullopt;
    const std::string line = LastErrorLine();
    return line.empty() ? "the host object was not created" : std::string(FirstLine(line));
}

std::string GameManager::Waiting() const {
    const std::scoped_lock locked(startUp->lock);
    const auto& line = startUp->stageLine;
    if (!line) return fmt::format("{}, which has written no warning or error", startUp->stage);
    return fmt::format("{}; the last {} since it began: {}", startUp->stage,
                       line->first == LogKind::Warning ? "warning" : "error", line->second);
}

void GameManager::StopStartUp(const std::string& line) { startUp->Stop(line); }

/// Calls `next` once it is done; it may do so at once.
struct GameManager::Stage {
    std::string_view name;
    bool (*runs)();  ///< Whether it runs in this start; null when it always does.
    // Must call `next` once or let go of it. A second call would walk the rest of the table again;
    // a copy kept forever and never called would leave the start-up waiting with no stop told.
    void (*run)(GameManager& game, Action next);
};

// The names are also the keys that `WalkFrom` looks up, so renaming a stage means changing its
// callers too. None of the lambdas captures anything, which lets them convert to plain function
// pointers in a constant table.
std::span<const GameManager::Stage> GameManager::Stages() {
    // Despite its name this tests `DebugMode`, not `AppConst::UpdateMode`; the two can differ once
    // a script has changed the latter.
    static constexpr auto updateMode = [] { return !AppConst::DebugMode; };
    static constexpr Stage stages[] = {
        {"the remote switches", nullptr, [](GameManager& game, Action next) { game.SetGMConfig(std::move(next)); }},
        {"the copy of the package's version", updateMode,
         [](GameManager& game, Action next) {
             Util::SetIsRealLoadingBar(false);
             Report("包内外版本读取");
             game.StartCoroutine(extractMgr()->ReadPackageVersion(std::move(next)));
         }},
        {"the extraction of the package", updateMode,
         [](GameManager& game, Action next) {
             // Comes after the package's version has been read, because the address contains the
             // release derived from that version, and before the stage that asks the server.
             SetAppConstResUrl();
             Report("检测是否需要重新解资源");
             if (!extractMgr()->IsResNeedExtract()) {
                 Report("不解包内资源");
                 return next();
             }
             // Stored preferences are erased only when the package is to be extracted again; the
             // early return above keeps them.
             Preferences::DeleteAll();
             Report("重新解包内资源");
             game.StartCoroutine(extractMgr()->OnResExtract([next = std::move(next)] {
                 Report("解完包内资源");
                 next();
             }));
         }},
        {"the server's versions", updateMode,
         [](GameManager& game, Action next) {
             Report("版本读取开始");
             game.StartCoroutine(updateMgr()->ReadLocalAndRemoteVersion(std::move(next)));
         }},
        {"the update of the bundle list and the patches", updateMode,
         [](GameManager& game, Action next) {
             LoadingUI::Instance().Open();
             Guarded(Util::BeginRollingText);  // A fault in the tables must not keep away the update that mends it.
             Report("版本读取完成开始比对");
             game.StartCoroutine(updateMgr()->OnResUpdate(std::move(next)));
         }},
        {dynamicList, nullptr,
         [](GameManager&, Action next) {
             if (AppConst::DebugMode)
                 LoadingUI::Instance().Close();
             else
                 Report("热更新完毕");
             AssetMgr::Init(ManagementCenter::main(), std::move(next));
         }},
        // Debug mode updates them only when a script has asked for it.
        {configurationArchives, [] { return !AppConst::DebugMode || AppConst::UpdateMode; },
         [](GameManager&, Action next) {
             if (!AppConst::DebugMode) Report("开始cdn配置更新");
             cfgUpdateMgr()->OnCfgUpdate(next);
         }},
        {"the manifest", nullptr,
         [](GameManager&, Action next) {
             Report("cdn配置更新完毕");
             resMgr()->Initialize();
             Report("素材资源开始加载");
             resMgr()->InitResManifest(AppConst::ResIndexFile, std::move(next));
         }},
        {"the fonts", nullptr,
         [](GameManager&, Action next) {
             Report("素材资源加载完毕");
             fontMgr()->LoadFonts(std::move(next));
         }},
        {"the managers", nullptr,
         [](GameManager& game, Action next) {
             Report("字体库加载完毕");
             game.StartCoroutine(game.OnInitializeOK(std::move(next)));
         }},
        {"Main.Initialize", nullptr, [](GameManager& game, Action next) { game.InitializeScripts(next); }},
    };
    return stages;
}

// Tests each stage's condition when the walk reaches it, not at the start, so a flag changed by an
// earlier stage still counts. In debug mode with `UpdateMode` off, the walk goes from the remote
// switches straight to the dynamic list, then skips the configuration archives and goes on with
// the manifest. Running off the end of the table means that the scripts are ready.
void GameManager::Walk(std::size_t from) {
    const std::span<const Stage> stages = Stages();
    std::size_t at = from;
    while (at < stages.size() && stages[at].runs && !stages[at].runs()) ++at;
    if (at == stages.size()) return OnScriptsReady();

    startUp->Begin(stages[at].name);
    Action next = [this, continuation = std::make_shared<StartUp::Continuation>(startUp), at] {
        // Set before the walk goes on, so that an error in a later stage does not make this one
        // look dropped as well.
        continuation->called = true;
        Walk(at + 1);
    };
    try {
        // A stage may call `next` at once, so walks can nest inside one another. An error then
        // passes through each enclosing handler, and `Stop` keeps what the innermost one told.
        WatchRoutines(startUp->watcher, [&] { stages[at].run(*this, std::move(next)); });
    } catch (const std::exception& error) {
        StopStartUp(error.what());
        throw;
    }
}

// The settings must be applied before the walk, whose conditions depend on them. `Walk` returns as
// soon as a stage has to wait, so the chain is usually still under way when the interval report
// starts. `begun` comes last: an error on the way here leaves it false, and `StartUpStop` then
// reports a failure.
void GameManager::Initialize() {
    Device::Current().verticalSync = false;
    Util::ScreenType = Text::ParseOr<int>(Road::AskHost(platActionID::action_SreenSize));
    Device::Current().screenMaySleep = false;
    ProbeExpansionFile();
    ApplySettings();
    Walk(0);
    routine = StartCoroutine(IntervalReport());
    isOnUpdate = true;
    startUp->begun = true;
}

void GameManager::OnUpdate(float) {
    // Waits for a frame after the drop, since a failing routine lets go of its continuation first
    // and writes its exception line afterwards in that same frame. Acting sooner could tell an
    // older error as the reason. The lock covers the whole statement because `stopLine` is read in
    // its body.
    if (const std::scoped_lock locked(startUp->lock); startUp->dropped && Clock::FrameCount() > startUp->droppedIn)
        StopStartUp(startUp->stopLine.empty() ? "a stage ended without calling the next one" : startUp->stopLine);
    if (Clock::FrameCount() % framesBetweenUploads == 0) velmorsdkMgr()->PostFile2Server();
}

void GameManager::SetGMConfig(Action cb) { StartCoroutine(updateMgr()->SetGMConfig(std::move(cb))); }

// Reports at once and then every three seconds. It has no end of its own and runs until
// `StopIntervalReport`.
Routine GameManager::IntervalReport() {
    for (;;) {
        Report("进入前的间隔上报");
        co_await Seconds(secondsBetweenReports);
    }
}

void GameManager::ReloadResManifest(const Action& reloadOK) const {
    if (reloadOK) reloadOK();
}

void GameManager::WalkFrom(std::string_view stage) {
    const std::span<const Stage> stages = Stages();
    // An unknown name yields the table's size, which `Walk` takes for the end of the chain, so the
    // name must match an entry exactly.
    Walk(std::ranges::find(stages, stage, &Stage::name) - stages.begin());
}

void GameManager::ResInitialize() { WalkFrom("the copy of the package's version"); }

void GameManager::CheckVerrUp() { WalkFrom("the server's versions"); }

void GameManager::OnResInitOK() { WalkFrom("the manifest"); }

void GameManager::SetAppConstResUrl() {
    const auto package = Util::GetVersionInfo(ContentFiles::InData(ContentFiles::packageVersion));
    // Joins the front address, the platform folder, the served release and a slash. For a server
    // type without a folder the previous `ResUrl` stays, and the patch address is derived from
    // that.
    if (const char* folder = PlatformFolder(AppConst::gameResServerType))
        AppConst::ResUrl = AppConst::ResUrlFront + folder + AppConst::ServedRelease(package.get()) + "/";
    AppConst::PatchUrl = AppConst::ResUrl + ContentFiles::patchFolder;
}

Routine GameManager::OnInitializeOK(Action next) {
    static constexpr void (*steps[])() = {
        InitSceneGraphics,
        [] { networkMgr()->Initialize(); },
        [] { luaMgr()->Initialize(); },
        [] { utilMgr()->Initialize(); },
        [] { tableMgr()->Initialize(); },
        [] { shaderMgr()->LoadShaders(); },
        [] { objMgr()->Initialize(); },
        [] { timerMgr()->Initialize(); },
        [] { cameraMgr()->Initialize(); },
        [] { soundMgr()->Initialize(); },
        [] { aiManager()->Initialize(); },
    };
    // The order is fixed by the table, one step at a time, with a pause after each. Eleven steps
    // of two frames put the kitchen manager about 22 frames after the first step. The Lua manager
    // is among them, so its state is there when `next` leads to `InitializeScripts`.
    for (const auto step : steps) {
        step();
        co_await Frames(framesBetweenManagers);
    }
    kitchenManager()->Initialize();
    next();
}

// Called by its name like every other function of `Main`, but what it raises, or its absence, is told: the scripts
// would never call back.
void GameManager::InitializeScripts(const Action& done) {
    Report("初始化LuaMain");
    std::string error;
    Script::State& lua = Require(luaMgr()->Lua(), "the Lua state");
    // `Returned` only means that the call itself came back; the start-up goes on when the scripts
    // call `done`. In the other two cases the error is logged and the start-up stopped right here,
    // without relying on `done` being let go of.
    switch (
        lua.CallByName("Main.Initialize", [&](Stack& stack) { Push(stack, done); }, [](Stack&, int, int) {}, &error)) {
        case Script::State::Outcome::Returned: return;
        case Script::State::Outcome::Missing:
            error = "the scripts have no function Main.Initialize";
            Log::Error(error);
            break;
        case Script::State::Outcome::Raised: Log::Write(LogKind::Exception, error); break;
    }
    StopStartUp(error);
}

void GameManager::OnScriptsReady() {
    // Set before the scripts are called, so that an error raised from here on is no longer taken
    // for a stop of the start-up. Subscribers of `scriptsStarted` run after `Main.OnInitOK`.
    startUp->finished = true;
    Report("初始化LuaMain完成");
    Util::CallLuaMethod("OnInitOK");
    scriptsStarted();
}

}  // namespace Velmor::Manager
