#pragma once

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

    /// Raised with the error that ended the start-up task, which is then written as an exception line. The game stays
    /// where it is, on its loading screen.
    Engine::Event<const std::string&> startUpFailed;

private:
    static void SetAppConstResUrl();

    void ExtractIfNeeded();
    void CheckVerrUp();
    void UpdateConfiguration();
    void OnResInitOK();
    Engine::Routine OnInitializeOK();
    void OnScriptsReady();

    Engine::Routine routine;
};

}  // namespace Velmor::Manager
