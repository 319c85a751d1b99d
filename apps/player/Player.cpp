#include "player/Player.h"

#include <csignal>
#include <thread>

#include "core/config/Deployment.h"
#include "core/config/GameSettings.h"
#include "core/startup/GameManager.h"
#include "core/startup/GameTypes.h"
#include "core/util/Util.h"
#include "engine/base/Clock.h"
#include "engine/base/Device.h"
#include "engine/base/Files.h"
#include "engine/base/Loop.h"
#include "engine/base/Random.h"
#include "engine/runtime/EngineTypes.h"
#include "engine/runtime/Package.h"
#include "engine/scene/Scene.h"
#include "engine/types/Describer.h"
#include "luabridge/state/LuaManager.h"
#include "player/DesktopHost.h"
#include "player/HostLog.h"

using namespace Engine;

namespace {

volatile std::sig_atomic_t interrupted = 0;

void PrintLine(LogKind kind, std::string_view text) {
    constexpr const char* prefixes[] = {"error: ", "assert: ", "warning: ", "", "exception: "};
    fmt::print("{}{}\n", prefixes[static_cast<int>(kind)], text);
    std::fflush(stdout);
}

}  // namespace

Player::Player(Options given) : options(std::move(given)) {
    for (const int ending : {SIGINT, SIGTERM}) std::signal(ending, [](int) { interrupted = 1; });
    std::signal(SIGPIPE, SIG_IGN);
    Log::Subscribe([](LogKind kind, std::string_view text) {
        try {
            PrintLine(kind, text);
        } catch (const std::system_error&) {  // NOLINT(bugprone-empty-catch)
            // Nobody reads the output any more; the game goes on.
        }
    });

    Types types;
    DescribeEngineTypes(types);
    DescribeGameTypes(types);
    Display::Describe(types);

    Clock::SetStep(options.step);
    if (options.seed) Random::Seed(*options.seed);
    const Package package = Package::Open(options.package);
    Deployment::Load(options.deployment);
    Files::CreateFolder(options.data);
    Device::Current().persistentDataPath = options.data;
    // Debug mode is for a developer's machine, where the game reads its tables from the package.
    if (const GameSettings* settings = Velmor::Utility::Util::LoadGameSettings(); settings && settings->debugMode)
        Device::Current().platform = Platform::Desktop;
    InstallHost();
    display.emplace(package.title, options.headless);

    package.OpenFirstScene();
    if (!BaseBehaviour::gameMgr()) throw Error("{}: no active object has the component Main", package.scenes.front());
    if (!options.script.empty()) script = RunScript(Files::ReadText(options.script));
    if (!script) return;
    // A stop told in the very frame of `Main.OnInitOK`, before it came, ends the run as any other does.
    BaseBehaviour::gameMgr()->scriptsStarted.Add([script = script, started = scriptsStarted] {
        *started = true;
        if (!BaseBehaviour::gameMgr()->StartUpStop()) script.Start();
    });
}

void Player::InstallHost() const {
    std::shared_ptr<Host> host = std::make_shared<DesktopHost>();
    if (!options.hostLog.empty()) host = std::make_shared<HostLog>(host, options.hostLog);
    Host::Install(host);
}

Routine Player::RunScript(std::string source) {
    try {
        co_await Require(BaseBehaviour::luaMgr()->Lua(), "the Lua state").LoadRoutine(source, options.script);
    } catch (const std::exception& error) {
        scriptFault = error.what();
    }
}

void Player::Run() {
    while (!IsOver()) {
        display->PollEvents();
        Loop::RunFrame();
        WaitForNextFrame();
    }
    if (!options.screenshot.empty()) display->RequestScreenshot(options.screenshot);
    const bool photographed = display->FinishScreenshots();
    Scene::NotifyAll([](Component& component) { component.OnQuit(); });

    if (scriptFault) throw Error(*scriptFault);
    if (startUpFault) throw Error(*startUpFault);
    if (!script.IsDone()) throw Error("{}: the game ended before the script did", options.script);
    if (!photographed) throw Error("a screenshot could not be taken");
}

bool Player::IsOver() {
    if (!startUpFault) startUpFault = FindStartUpFault();
    return interrupted || display->IsQuitAsked() || (script && script.IsDone()) || startUpFault ||
           (options.frames && Clock::FrameCount() >= *options.frames);
}

// The game waits on its loading screen, and the script would wait for ever. A stop is asked for after `Main.OnInitOK`
// too, for one may have been told earlier in its frame; none is told later.
std::optional<std::string> Player::FindStartUpFault() const {
    if (!script) return std::nullopt;
    const Velmor::Manager::GameManager& game = *BaseBehaviour::gameMgr();
    if (const auto stop = game.StartUpStop()) return fmt::format("the start-up failed: {}", *stop);
    if (*scriptsStarted) return std::nullopt;
    // A script may stop the game's time, and then all that waits on it.
    if (Clock::UnscaledTime() < options.startUpLimit) return std::nullopt;
    return fmt::format("the start-up did not finish in {} seconds; it waits for {}", options.startUpLimit,
                       game.Waiting());
}

void Player::WaitForNextFrame() {
    using namespace std::chrono;
    const int rate = Clock::GetTargetFrameRate();
    if (rate <= 0 || (Clock::IsStepped() && !display->HasWindow())) return;
    nextFrame = std::max(nextFrame + nanoseconds(1s) / rate, steady_clock::now());
    std::this_thread::sleep_until(nextFrame);
}
