/*
 * Connects the fuzzer to the target's `Read`. The first input builds the one `Game` of the
 * process, which later inputs share, so state kept by the engine can carry over from one input to
 * the next.
 */
#include "support/Fuzz.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>

#include "core/startup/GameTypes.h"
#include "engine/base/Device.h"
#include "engine/base/Files.h"
#include "engine/base/Loop.h"
#include "engine/runtime/EngineTypes.h"
#include "engine/types/Describer.h"

using namespace Engine;

namespace {

class Game {
public:
    Game() {
        Fuzz::Check(::mkdtemp(folder.data()) != nullptr);
        Device::Current().persistentDataPath = folder;
        Types types;
        DescribeEngineTypes(types);
        DescribeGameTypes(types);
    }

    ~Game() {
        Loop::Shutdown();
        Files::Remove(folder);
    }

private:
    // Initialized before the constructor's body, where mkdtemp replaces the X's in place.
    std::string folder = std::filesystem::temp_directory_path() / "tessary-fuzz-XXXXXX";
};

}  // namespace

void Fuzz::Attempt(FunctionRef<void()> step) {
    try {
        step();
    } catch (const std::exception&) {
        // Refusing is the right answer to most inputs.
    }
}

void Fuzz::Check(bool holds) {
    // Aborts instead of raising, because `Attempt` would swallow an exception and the broken
    // promise would go unnoticed.
    if (!holds) std::abort();
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Game game;
    Fuzz::Attempt([&] { Fuzz::Read(std::string(data, data + size)); });
    return 0;
}
