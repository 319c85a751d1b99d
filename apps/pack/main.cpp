/*
 * Reads the two folders from the command line, describes the types that importing needs, and runs
 * the packer. A standard exception becomes a line on stderr and exit status 1.
 */
#include <cstdio>

#include <CLI/CLI.hpp>

#include "core/startup/GameTypes.h"
#include "engine/base/Loop.h"
#include "engine/runtime/EngineTypes.h"
#include "engine/types/Describer.h"
#include "pack/Pack.h"

int main(int argc, char** argv) {
    std::string source;
    std::string out;
    CLI::App app("Turns content sources into OUT/package, which ships, and OUT/server, which the server offers.");
    app.add_option("SOURCE", source, "The folder of the content sources")->required()->check(CLI::ExistingDirectory);
    app.add_option("OUT", out, "Its folders \"package\" and \"server\" are replaced")->required();
    // The macro returns from main itself on bad arguments or a request for help, before anything
    // is started.
    CLI11_PARSE(app, argc, argv);

    int status = 0;
    try {
        Engine::Types types;
        Engine::DescribeEngineTypes(types);
        DescribeGameTypes(types);
        Pack::Run(source, out);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tessary-pack: %s\n", error.what());
        status = 1;
    }
    // Reached after success and failure alike, when the described types have already been
    // destroyed with the try block.
    Engine::Loop::Shutdown();
    return status;
}
