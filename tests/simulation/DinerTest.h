#pragma once

#include <map>

#include "support/game/GameTest.h"

/// The scene, layout and script of `diner/`, with the sample's trees in bundles. Nobody is at work yet.
///
/// In Lua, `ai` is the manager. `Calls(pattern)` takes the calls of `Main` so far, and answers those that match as one
/// text: "StartCook(1, 11, 1, 1) ...".
class DinerTest : public Support::GameTest {
protected:
    /// `files` are packed too.
    explicit DinerTest(std::map<std::string, std::string> files = {});

    /// The calls of `Main` since they were last taken.
    std::string Calls(const std::string& pattern = "");

    /// An active person in the kitchen, known to Lua as `who`, whose tree has this root and these variables.
    Engine::SceneObject& Person(const std::string& root, const std::string& variables = R"("MyId": {"int": 7})");

private:
    int people = 0;
};
