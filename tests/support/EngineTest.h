#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/base/Log.h"

/// Expects `statement` to raise an error whose text contains `text`.
#define EXPECT_RAISES(statement, text) \
    EXPECT_THAT([&] { (void)(statement); }, testing::ThrowsMessage<std::exception>(testing::HasSubstr(text)))

namespace Engine {
class FolderStore;
class SceneObject;
class Transform;
}  // namespace Engine

namespace Support {

/// A stepped, seeded engine in a temporary folder, with its log captured.
/// The test fails if it leaves an error or exception line that it did not take with `TakeErrors`.
class EngineTest : public testing::Test {
public:
    static constexpr double frameTime = 0.02;

    EngineTest();
    ~EngineTest() override;

    void Step(int frames = 1);
    void StepSeconds(double seconds);

    /// Steps until `condition` holds; false when `seconds` of game time pass first.
    [[nodiscard]] bool StepUntil(const std::function<bool()>& condition, double seconds = 60);

    /// The lines of that kind so far, from every thread.
    std::vector<std::string> Lines(Engine::LogKind kind = Engine::LogKind::Log) const;

    /// The error and exception lines since the last call.
    std::vector<std::string> TakeErrors();

    /// A path in the test's own folder. "data" is the persistent data path, and "package" the package.
    std::string Path(std::string_view relative) const;

    /// Writes a file in the test's own folder, and answers its path.
    std::string WriteFile(std::string_view relative, std::string_view bytes) const;

    /// The files written so far below "content", as assets. Each call opens the folder afresh.
    Engine::FolderStore& Content();

    /// Puts the tree that a template's text describes into the scene. It may refer to the files of `Content`.
    Engine::SceneObject& Spawn(std::string_view json, Engine::Transform* parent = nullptr);

private:
    struct Capture;

    std::string folder;
    std::shared_ptr<Capture> capture;
    std::unique_ptr<Engine::FolderStore> content;
};

}  // namespace Support
