#pragma once

#include <cstdint>
#include <optional>
#include <string>

/// The player's command line.
struct Options {
    /// Raises for a fault. None when there is nothing to play: the help has been asked for, and printed.
    static std::optional<Options> Parse(int argc, char** argv);

    // Absolute.
    std::string package;
    std::string data;

    std::string deployment;
    std::string script;
    std::string screenshot;
    std::string hostLog;
    bool headless = false;
    double step = 0;            ///< 0 follows the system clock.
    double startUpLimit = 180;  ///< Seconds of unscaled game time.
    std::optional<int> frames;
    std::optional<std::uint64_t> seed;
};
