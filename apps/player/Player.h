#pragma once

#include <chrono>
#include <memory>

#include "engine/display/Display.h"
#include "engine/routines/Routine.h"
#include "player/Options.h"

/// Runs a package, from its first scene until it quits.
class Player {
public:
    /// Opens the first scene. Raises for a fault in a file that the options name.
    explicit Player(Options options);

    /// Raises when the script does, or is cut short, and when a screenshot could not be taken.
    void Run();

private:
    void InstallHost() const;
    Engine::Routine RunScript(std::string source);
    bool IsOver();
    std::optional<std::string> FindStartUpFault() const;
    void WaitForNextFrame();

    Options options;
    std::optional<Engine::Display> display;
    Engine::Routine script;
    std::optional<std::string> scriptFault;
    std::shared_ptr<bool> scriptsStarted = std::make_shared<bool>();
    std::optional<std::string> startUpFault;
    std::chrono::steady_clock::time_point nextFrame;
};
