/*
 * Runs Lua snippets in one state, which `State` makes at the first call and later calls reuse.
 * `Lua` runs a snippet at once; `Play` runs it as a routine and steps the engine until that ends,
 * with a raised error passed on through a shared string.
 */
#include "support/ScriptTest.h"

#include "engine/base/Lasting.h"
#include "script/State.h"

namespace Support {
namespace {

// Catching here lets the routine end normally after an error, so `Play` stops waiting and reports
// the text.
Engine::Routine Watch(Engine::Routine routine, std::shared_ptr<std::string> fault) {
    try {
        co_await routine;
    } catch (const std::exception& error) {
        *fault = error.what();
    }
}

}  // namespace

// Level 3 blames the line that called the check, past `differ` and the check itself. `near` tests
// `not (distance <= within)`, so a NaN distance fails as well.
const std::string_view ScriptTest::checks = R"lua(
    local function differ(actual, expected)
        error(("expected %s, got %s"):format(tostring(expected), tostring(actual)), 3)
    end

    function equal(actual, expected)
        if actual ~= expected then differ(actual, expected) end
    end

    function near(actual, expected, within)
        local distance = type(actual) == "number" and math.abs(actual - expected) or (actual - expected).length
        if not (distance <= (within or 1e-4)) then differ(actual, expected) end
    end

    function raises(text, body, ...)
        local ok, message = pcall(body, ...)
        if ok or not tostring(message):find(text, 1, true) then differ(ok and "no error" or message, text) end
    end
)lua";

Script::State& ScriptTest::State() {
    if (!state) {
        const auto loader = std::make_shared<Script::FileLoader>();
        state = std::make_shared<Script::State>(loader);
        Engine::Lasting<decltype(state)>() = state;  // As in the game, it is never closed.
        loader->AddSearchFolder(Path("scripts"));
        state->Bind();
        state->DoString(checks, "checks");
    }
    return *state;
}

Script::Values ScriptTest::Lua(std::string_view source) { return State().DoString(source); }

void ScriptTest::Play(std::string_view source, double seconds) {
    const auto fault = std::make_shared<std::string>();
    const Engine::Routine routine = Watch(State().LoadRoutine(source, "scenario"), fault);
    routine.Start();
    EXPECT_TRUE(StepUntil([&] { return routine.IsDone(); }, seconds)) << "The scenario did not end in time.";
    if (!fault->empty()) ADD_FAILURE() << *fault;
}

}  // namespace Support
