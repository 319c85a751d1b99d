#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>

#include "core/framework/BaseManager.h"

namespace Velmor::Manager {

/// Conducts start-up (docs/update.md). Each stage is the callback of the one before it, and reports itself to
/// analytics.
class GameManager : public BaseManager {
public:
    /// Applies the settings asset, and starts the chain.
    void Initialize() override;

    /// Uploads the error log now and then.
    void OnUpdate(float deltaTime) override;

    /// Fetches and applies the remote switches, and then runs `cb`.
    void SetGMConfig(Engine::Action cb);

    /// The chain from the package's version on.
    void ResInitialize();

    /// Tells analytics every few seconds that the game is still starting, until the scripts stop it.
    Engine::Routine IntervalReport();
    void StopIntervalReport() { StopCoroutine(routine); }

    /// The manifest cannot change within a run, so this only calls back.
    void ReloadResManifest(const Engine::Action& reloadOK) const;

    /// Rates the device and stores the scene graphics level, unless one is stored already.
    static void InitSceneGraphics();

    /// Raised after `Main.OnInitOK`: from then on the scripts drive the game.
    Engine::Event<> scriptsStarted;

    /// Asked once the host object has been created: the line that stopped the start-up short of `Main.OnInitOK`, if
    /// one has. The game then stays where it is, on its loading screen.
    std::optional<std::string> StartUpStop() const;

    /// The last error or exception line written since this was made.
    std::string LastErrorLine() const;

    /// What the start-up waits for: the stage that runs now, and the last warning or error line written since it
    /// began.
    std::string Waiting() const;

    /// For a stage that waits for the player to mend what stopped it, such as a full disk: the game waits, but a
    /// script run ends with `line`. Nothing once the scripts have started, or once a stop has been told.
    void StopStartUp(const std::string& line);

    GameManager();
    ~GameManager() override;

private:
    struct StartUp;
    struct Stage;

    /// The start-up's stages, in order.
    static std::span<const Stage> Stages();

    static void SetAppConstResUrl();

    /// Begins the first stage from `from` on that runs now, and hands it what runs the rest. Only this marks a stage
    /// begun. Should that continuation be let go of without having been called, the stage has ended short, and so has
    /// the start-up; an error that escapes a stage stops it too, here, and goes on to the caller, which writes it. So
    /// does one that escapes a routine or a callback that the stage starts or registers.
    void Walk(std::size_t from);

    /// `Walk` from the stage of that name.
    void WalkFrom(std::string_view stage);

    /// The chain from the server's versions on.
    void CheckVerrUp();

    /// The chain from the manifest on, once the configuration archives are current.
    void OnResInitOK();

    /// The task that initialises the managers, two frames apart, and then calls `next`.
    Engine::Routine OnInitializeOK(Engine::Action next);
    void InitializeScripts(const Engine::Action& done);
    void OnScriptsReady();

    Engine::Routine routine;
    std::shared_ptr<StartUp> startUp;
};

}  // namespace Velmor::Manager
