/*
 * Sets up an engine that behaves the same in every run: a fresh temporary folder for its paths, a
 * fixed time step and a fixed random seed. Tests advance it frame by frame, while a log subscriber
 * collects each line under a lock. At the end, errors that nobody took fail the test, the loop is
 * shut down, and the folder is removed.
 */
#include "support/EngineTest.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <utility>

#include "engine/assets/FolderStore.h"
#include "engine/base/Clock.h"
#include "engine/base/Device.h"
#include "engine/base/Files.h"
#include "engine/base/Loop.h"
#include "engine/base/Random.h"
#include "engine/runtime/EngineTypes.h"
#include "engine/scene/TreeBuilder.h"
#include "engine/types/Describer.h"

namespace Support {

using namespace Engine;

// Shared with the log subscriber, which may be called from other threads. `lines` keeps
// everything, while `errors` holds a second copy that `TakeErrors` empties.
struct EngineTest::Capture {
    std::mutex mutex;
    std::vector<std::pair<LogKind, std::string>> lines;
    std::vector<std::string> errors;
};

EngineTest::EngineTest()
    : folder(std::filesystem::temp_directory_path() / "tessary-test-XXXXXX"), capture(std::make_shared<Capture>()) {
    // mkdtemp replaces the six X in the string itself, so `Path` gives usable results only after
    // this call.
    if (!::mkdtemp(folder.data())) throw Error("cannot make {}", folder);

    Device& device = Device::Current();
    device.persistentDataPath = Path("data");
    device.applicationDataPath = Path("package");
    device.streamingAssetsPath = Path("package/StreamingAssets");
    Clock::SetStep(frameTime);
    Random::Seed(1);
    Types types;
    DescribeEngineTypes(types);

    // Captures its own share of the record and not `this`, so a line logged after the test object
    // is gone still has somewhere to go.
    Log::Subscribe([capture = capture](LogKind kind, std::string_view text) {
        const std::lock_guard lock(capture->mutex);
        capture->lines.emplace_back(kind, text);
        if (kind == LogKind::Error || kind == LogKind::Exception) capture->errors.emplace_back(text);
    });
}

EngineTest::~EngineTest() {
    // Has to come before HasFailure is asked, so that leftover errors also cause the log to be
    // printed.
    EXPECT_THAT(TakeErrors(), testing::IsEmpty()) << "The test left error lines that it did not expect.";
    Loop::Shutdown();
    if (HasFailure()) {
        constexpr std::size_t shown = 40;
        const auto& lines = capture->lines;
        // Starts at the last 40 lines, for example at 60 of 100. The comparison keeps the unsigned
        // subtraction from wrapping when there are fewer.
        for (std::size_t i = lines.size() > shown ? lines.size() - shown : 0; i < lines.size(); ++i)
            std::printf("  log: %.300s\n", lines[i].second.c_str());
    }
    Guarded([&] { Files::Remove(folder); });
}

void EngineTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) Loop::RunFrame();
}

void EngineTest::StepSeconds(double seconds) {
    // The small allowance absorbs rounding: 1.1 seconds are 55 frames of 0.02, and a sum just
    // short of 1.1 would otherwise cost one more.
    const double end = Clock::RealTime() + seconds - 1e-6;
    while (Clock::RealTime() < end) Step();
}

bool EngineTest::StepUntil(const std::function<bool()>& condition, double seconds) {
    const double end = Clock::RealTime() + seconds;
    // The condition is asked before time is checked, so one that already holds costs no frame, and
    // the last step still counts.
    while (!condition()) {
        if (Clock::RealTime() >= end) return false;
        Step();
    }
    return true;
}

std::vector<std::string> EngineTest::Lines(LogKind kind) const {
    const std::lock_guard lock(capture->mutex);
    std::vector<std::string> texts;
    for (const auto& line : capture->lines)
        if (line.first == kind) texts.push_back(line.second);
    return texts;
}

std::vector<std::string> EngineTest::TakeErrors() {
    const std::lock_guard lock(capture->mutex);
    return std::exchange(capture->errors, {});
}

std::string EngineTest::Path(std::string_view relative) const { return fmt::format("{}/{}", folder, relative); }

std::string EngineTest::WriteFile(std::string_view relative, std::string_view bytes) const {
    const std::string file = Path(relative);
    Files::Write(file, bytes);
    return file;
}

SceneObject& EngineTest::Spawn(std::string_view json, Transform* parent) {
    // Counts across all tests of the process, so no two spawned templates share a file name.
    static int count = 0;
    const std::string file = fmt::format("spawned{}.template.json", ++count);
    WriteFile("content/" + file, json);
    const auto& source = static_cast<SceneObject&>(*Content().Assets(file).front());
    CopyMap copies;
    SceneObject& copy = TreeBuilder::Copy(source, copies);
    if (const auto name = ContentNode::Parse(json, file).Find("name")) copy.SetName(name->Text());
    TreeBuilder::Place(copy, parent);
    return copy;
}

FolderStore& EngineTest::Content() {
    // Replaces the former store, so a reference from an earlier call is no longer valid. `Spawn`
    // calls this too.
    content = std::make_unique<FolderStore>(Path("content"));
    return *content;
}

}  // namespace Support
