#include <cstdio>

#include "engine/base/Loop.h"
#include "player/Player.h"

int main(int argc, char** argv) {
    int status = 0;
    try {
        if (const std::optional<Options> options = Options::Parse(argc, argv)) Player(*options).Run();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tessary: %s\n", error.what());
        status = 1;
    }
    Engine::Loop::Shutdown();
    return status;
}
