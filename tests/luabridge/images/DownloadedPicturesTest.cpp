#include "engine/base/Clock.h"
#include "luabridge/images/DownloadedPictures.h"
#include "script/State.h"
#include "support/ScriptTest.h"

namespace {

using namespace Engine;

class DownloadedPicturesTest : public Support::ScriptTest {};

// The collector pays at once for all that it is told of, and one look may find many large pictures that only script
// values hold: it is told of no more than the budget in a frame, and of all of them in the end.
TEST_F(DownloadedPicturesTest, TheCollectorIsToldOfALookInSmallStepsOverFrames) {
    const auto frames = std::make_shared<std::map<int, std::vector<std::size_t>>>();  // Kilobytes in each frame.
    auto& pictures = *new DownloadedPictures({                                        // For good, as its hooks are.
                                              [frames](std::size_t kilobytes) {
                                                  (*frames)[Clock::FrameCount()].push_back(kilobytes);
                                                  return true;
                                              },
                                              [] {}, [] { return std::uint64_t(0); }});
    constexpr int count = DownloadedPictures::budgetCount + 1, side = 1024;
    Lua("read = {}");
    const auto read = Eval<Script::Table>("read");
    for (int i = 1; i <= count; ++i) {
        Texture& texture = Create<Texture>(side, side);
        read.Set(i, &texture);
        pictures.Add(texture);
    }
    Step(400);

    // Half the pixels of each, and then, while script values alone hold them, the least in each frame.
    const std::size_t worth = std::size_t(count) * 4 * side * side / 2 >> 10;
    std::size_t told = 0, afterwards = 0;
    for (const auto& [frame, steps] : *frames) {
        ASSERT_EQ(steps.size(), 1u) << "frame " << frame;
        EXPECT_LE(steps.front(), DownloadedPictures::stepBudget >> 10) << "frame " << frame;
        if (told < worth) {
            told += steps.front();
        } else {
            EXPECT_EQ(steps.front(), DownloadedPictures::leastWorth >> 10) << "frame " << frame;
            ++afterwards;
        }
    }
    EXPECT_EQ(told, worth);
    EXPECT_GT(afterwards, 100u);
}

// A picture that only a script read, and dropped, is freed within a bounded number of idle frames beside a large Lua
// heap, however little it was worth to the collector and though the script allocates nothing more.
TEST_F(DownloadedPicturesTest, ADroppedPictureIsFreedWhileTheGameIdles) {
    auto& pictures =
        *new DownloadedPictures({[this](std::size_t kilobytes) { return State().StepGarbage(kilobytes); },
                                 [this] { State().CollectGarbage(); }, [this] { return State().CollectionCycles(); }});
    Lua("heap = {} for i = 1, 200000 do heap[i] = {i} end");
    for (const int side : {256, 1024}) {
        Texture& texture = Create<Texture>(side, side);
        const Handle handle = texture.GetHandle();
        SetGlobal("read", &texture);
        pictures.Add(texture);
        Lua("read = nil");
        for (int frame = 0; frame < 2'000 && handle.IsAlive(); ++frame) Step();
        EXPECT_FALSE(handle.IsAlive()) << side;
    }
}

}  // namespace
