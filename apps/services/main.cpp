/*
 * Brings up the backend over a folder of content, writes the deployment file, and then sleeps in
 * `sigwait` until SIGINT or SIGTERM arrives. An exception on the way is printed to stderr and
 * makes the exit status 1.
 */
#include <csignal>
#include <cstdio>

#include <CLI/CLI.hpp>

#include "engine/base/Loop.h"
#include "services/Backend.h"

int main(int argc, char** argv) {
    std::string root;
    std::string deploymentFile;
    CLI::App app("Everything that the game talks to, on loopback and free ports. Runs until it is interrupted.");
    app.add_option("--root", root, "The folder that the content server offers")
        ->required()
        ->check(CLI::ExistingDirectory);
    app.add_option("--deployment-out", deploymentFile, "Written for the player once every service listens")->required();
    CLI11_PARSE(app, argc, argv);

    // Blocked before any thread starts, so that only the wait below sees them.
    sigset_t endings{};
    sigaddset(&endings, SIGINT);
    sigaddset(&endings, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);

    int status = 0;
    try {
        Services::Backend backend(root);
        backend.WriteDeployment(deploymentFile);
        int ending = 0;
        sigwait(&endings, &ending);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tessary-services: %s\n", error.what());
        status = 1;
    }
    // Leaving the `try` block has destroyed the backend by now, after a signal as after an
    // exception, so nothing of it outlives this call.
    Engine::Loop::Shutdown();
    return status;
}
