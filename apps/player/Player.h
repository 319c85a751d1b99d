#pragma once

#include <chrono>

#include "engine/routines/Routine.h"
#include "player/Options.h"

/// Runs a package, from its first scene until it quits.
class Player {
public:
    /// Opens the first scene. Raises for a fault in a file that the options name.
    explicit Player(Options options);

    /// Raises when the script does, or is cut short.
    void Run();

private:
    void InstallHost() const;
    Engine::Routine RunScript(std::string source);
    bool IsOver() const;
    void WaitForNextFrame();

    Options options;
    Engine::Routine script;
    std::optional<std::string> scriptFault;
    std::chrono::steady_clock::time_point nextFrame;
};
