#pragma once

#include "script/Value.h"
#include "support/EngineTest.h"

namespace Script {
class State;
}

namespace Support {

/// An `EngineTest` with a Lua state, made at first use. Its snippets have these checks besides `assert`:
/// `equal(actual, expected)`, `near(actual, expected[, within])` for numbers and vectors, and
/// `raises(text, function, ...)`.
class ScriptTest : public EngineTest {
public:
    /// Runs a snippet, and answers its results. A Lua error is raised, and so fails the test.
    Script::Values Lua(std::string_view source);

    template <class T>
    T Eval(const std::string& expression) {
        return Lua("return { " + expression + " }").front().As<Script::Table>().Get<T>(1);
    }

    template <class T>
    void SetGlobal(const char* name, const T& value) {
        Lua("return _G").front().As<Script::Table>().Set(name, value);
    }

    /// Runs a snippet as a routine, in which the waits work, and steps until it ends. The test fails when it raises,
    /// or has not ended within `seconds` of game time.
    void Play(std::string_view source, double seconds = 120);

    virtual Script::State& State();

protected:
    static const std::string_view checks;

private:
    std::shared_ptr<Script::State> state;
};

}  // namespace Support
