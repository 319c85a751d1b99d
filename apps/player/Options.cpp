#include "player/Options.h"

#include <filesystem>

#include <CLI/CLI.hpp>

#include "engine/base/Error.h"

std::optional<Options> Options::Parse(int argc, char** argv) {
    Options options;
    CLI::App app("Plays a Tessary package.");
    app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    app.add_option("--package", options.package, "What tessary-pack wrote")->required()->check(CLI::ExistingDirectory);
    app.add_option("--data", options.data, "The folder that is kept across runs")->required();
    app.add_option("--deployment", options.deployment, "Hosts, addresses and keys")
        ->required()
        ->check(CLI::ExistingFile);
    app.add_option(
           "--start-up-limit", options.startUpLimit,
           "With --script, exit 1 when Main.OnInitOK has not come after this many seconds of unscaled game time")
        ->check(CLI::Range(0.0, 1e9));
    app.add_flag("--headless", options.headless, "Open no window and play no sound");
    app.add_option("--step", options.step, "Make every frame last this many seconds")->check(CLI::Range(0.0001, 10.0));
    app.add_option("--frames", options.frames, "Quit after this many frames")->check(CLI::Range(0, INT32_MAX));
    app.add_option("--seed", options.seed, "Seed the random source");
    app.add_option("--screenshot", options.screenshot, "Write the last frame to this PNG file");
    app.add_option("--host-log", options.hostLog, "Write one JSON line for each call to the host");
    app.add_option("--script", options.script,
                   "Run this Lua file after Main.OnInitOK; exit 0 when it returns, 1 when it raises")
        ->check(CLI::ExistingFile);

    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& help) {
        app.exit(help);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        throw Engine::Error(error.what());
    }
    if (options.data.empty()) throw Engine::Error("--data: a folder expected");

    for (std::string* folder : {&options.package, &options.data}) {
        *folder = std::filesystem::absolute(*folder).lexically_normal();
        if (folder->size() > 1 && folder->ends_with('/')) folder->pop_back();
    }
    return options;
}
