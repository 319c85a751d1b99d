#pragma once

#include "engine/routines/Routine.h"
#include "script/FileLoader.h"
#include "script/Value.h"

struct lua_State;

namespace Script {

class Interpreter;

/// A Lua state with the standard libraries. Main thread only. Destroying it closes the state once no reference
/// points into it any more.
class State {
public:
    using ModuleOpener = int (*)(lua_State*);

    /// Moves the absolute entries of Lua's built-in search path to the loader. The environment has no say.
    explicit State(std::shared_ptr<FileLoader> loader);

    /// Runs a native module's open function now. With `loadedAs`, `require` of that name gives its table.
    void OpenModule(ModuleOpener open, const char* loadedAs = nullptr);

    /// `require` of that name will run the function.
    void Preload(const char* name, ModuleOpener open);

    /// Publishes every described type, and runs the base script that needs them (docs/scripting.md).
    void Bind();

    /// Lua coroutines that wait are run by this, as routines. By default they have no owner.
    void SetRoutineStarter(std::function<void(Engine::Routine)> start);

    // These raise what the script raises.
    void DoFile(const std::string& name);
    Values DoString(std::string_view source, const std::string& chunkName = "snippet");

    /// The source as an unstarted routine, in which the waits work. Raises for a syntax error.
    Engine::Routine LoadRoutine(std::string_view source, const std::string& chunkName);

    enum class Outcome { Returned, Missing, Raised };

    /// Calls a function by its dotted global name. Allocates nothing itself, unless it is given `error`, which then
    /// takes what the call raises.
    Outcome CallByName(std::string_view name, Engine::ArgumentWriter arguments, Engine::ResultReader results,
                       std::string* error = nullptr);

    Table Globals();
    Table NewTable();
    /// A full collection, after which nothing unreachable holds an engine object. A collector that a script has
    /// stopped stays stopped. Raises what a finaliser raises.
    void CollectGarbage();

    /// The collector's work for so much new memory, as if the scripts had made it, unless a script has stopped the
    /// collector: then nothing, and false. Raises what a finaliser raises.
    bool StepGarbage(std::size_t kilobytes);

    /// False while a script has stopped the collector.
    bool CollectorRunning() const;

    /// How many cycles the collector has ended.
    std::uint64_t CollectionCycles() const;

    /// How much work letting go of what freed userdata held has cost: how many waiting userdata it looked at.
    std::uint64_t SettlingVisits() const;

    /// How many references native code holds.
    int ReferenceCount() const;

    /// What the looper calls with the name of a beat and the frame time.
    const Function& Beat() const { return beat; }

private:
    Function Compile(std::string_view source, const std::string& chunkName);

    std::shared_ptr<FileLoader> loader;
    std::shared_ptr<Interpreter> interpreter;
    std::shared_ptr<std::function<void(Engine::Routine)>> startRoutine;
    Function newRoutine;
    Function beat;
};

}  // namespace Script
