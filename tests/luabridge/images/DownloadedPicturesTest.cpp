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

    std::size_t told = 0;
    for (const auto& [frame, steps] : *frames) {
        ASSERT_EQ(steps.size(), 1u) << "frame " << frame;
        EXPECT_LE(steps.front(), DownloadedPictures::stepBudget >> 10) << "frame " << frame;
        told += steps.front();
    }
    EXPECT_EQ(told, std::size_t(count) * 4 * side * side / 2 >> 10);  // Half the pixels of each.
}

}  // namespace
