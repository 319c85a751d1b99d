/*
 * Checks that queued work runs on worker threads and is finished by Loop::Shutdown, and that pool
 * timers obey the stepped clock.
 */
#include <atomic>

#include "engine/base/Loop.h"
#include "engine/base/ThreadPool.h"
#include "support/EngineTest.h"

using namespace Engine;

class ThreadPoolTest : public Support::EngineTest {
protected:
    ThreadPoolTest() { IoInFlight::SetPatience(60); }

    // Atomic, because workers add to it while the main thread reads it.
    std::atomic<int> runs = 0;
};

TEST_F(ThreadPoolTest, WorkRunsOffTheMainThreadSurvivesErrorsAndIsFinishedByShutdown) {
    ThreadPool::Queue([] { throw Error("broken"); });
    // Adds 1 only when run off the main thread, so 100 proves both the count and the thread.
    for (int i = 0; i < 100; ++i) ThreadPool::Queue([&] { runs += !Loop::IsMainThread(); });
    Loop::Shutdown();
    EXPECT_EQ(runs, 100);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("broken"));
}

TEST_F(ThreadPoolTest, TimersFollowTheSteppedClockAndCanBeCancelled) {
    const PoolTimer kept = ThreadPool::After(60, [&] { runs += 1; });
    const PoolTimer cancelled = ThreadPool::After(60, [&] { runs += 10; });
    // Stops one frame before both timers are due. They add 1 and 10, so the sum tells which of
    // them ran.
    StepSeconds(60 - frameTime);
    EXPECT_EQ(runs, 0);
    EXPECT_TRUE(cancelled.Cancel());
    Step(2);
    EXPECT_EQ(runs, 1);
    // A timer that has already fired can no longer be cancelled.
    EXPECT_FALSE(kept.Cancel());
}
