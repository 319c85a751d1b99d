/*
 * Drives the main loop frame by frame on a stepped clock and checks fixed steps, posted work and
 * errors thrown by a system. A separate case checks an Event that is destroyed during its own
 * call.
 */
#include <thread>

#include "engine/base/Clock.h"
#include "engine/base/Event.h"
#include "engine/base/Loop.h"
#include "support/EngineTest.h"

using namespace Engine;
using testing::ElementsAre;

class LoopTest : public Support::EngineTest {};

TEST_F(LoopTest, FixedStepsKeepPaceWithScaledTime) {
    int steps = 0;
    Loop::Add(Phase::Physics, [&] {
        ++steps;
        EXPECT_EQ(Clock::DeltaTime(), Clock::fixedStep);
    });
    Clock::SetStep(0.05);
    Step(100);
    // 100 frames of 0.05 s make 5 s, which at 250 steps is 0.02 s for each.
    EXPECT_EQ(steps, 250);
    Clock::SetTimeScale(0);
    Step(10);
    EXPECT_EQ(steps, 250);
    // Real time also counts the 10 frames at scale 0: 110 times 0.05 is 5.5.
    EXPECT_NEAR(Clock::RealTime(), 5.5, 1e-9);
}

TEST_F(LoopTest, ASteppedFrameWaitsForWorkInFlight) {
    IoInFlight::SetPatience(60);
    bool arrived = false;
    // The token is made on this thread, before the worker starts, so Step cannot find nothing in
    // flight. It lives as long as the lambda that captured it.
    const std::jthread worker([&, inFlight = IoInFlight()] { Loop::Post([&] { arrived = true; }); });
    Step();
    EXPECT_TRUE(arrived);
}

TEST_F(LoopTest, AnErrorEndsOnlyItsOwnSystemAndShowsWithTheLogOff) {
    bool ran = false;
    Log::SetEnabled(false);
    Loop::Add(Phase::Tweens, [] {
        Log::Error("hidden");
        throw Error("broken");
    });
    Loop::Add(Phase::Tweens, [&] { ran = true; });
    Step();
    EXPECT_TRUE(ran);
    EXPECT_THAT(TakeErrors(), ElementsAre("broken"));
}

TEST(EventTest, AListenerMayDestroyTheEventThatCallsIt) {
    auto event = std::make_unique<Event<int>>();
    std::vector<int> calls;
    const auto removed = event->Add([&](int) { calls.push_back(0); });
    event->Add([&](int value) { calls.push_back(value); });
    // Runs ahead of the listener that records 7, which must still be called after the event is
    // gone.
    event->AddFirst([&](int) { event.reset(); });
    event->Remove(removed);
    (*event)(7);
    EXPECT_THAT(calls, ElementsAre(7));
}
