/*
 * Checks on which frames queued work runs and that failing work does not hold up what follows.
 * Actions, Lua tasks and routines go into one coroutine queue, which the stepped frames drain.
 * `Note` writes down the frame number, so the tests compare lists of frames. Pool jobs come back
 * to the main thread by queueing such a note.
 */
#include <atomic>

#include "core/tasks/CTask.h"
#include "core/tasks/CoroutineManager.h"
#include "engine/base/Clock.h"
#include "engine/base/Loop.h"
#include "luabridge/facades/CSUtilManager.h"
#include "support/game/GameTest.h"

using namespace Engine;
using testing::ElementsAre;
using Velmor::Component::CTask;

class TaskTest : public Support::GameTest {
protected:
    TaskTest() { IoInFlight::SetPatience(60); }

    void Note() { frames.push_back(Clock::FrameCount()); }

    void QueueNotes(int count) {
        for (int i = 0; i < count; ++i) CSUtilManager::AddCoroutineTask([this] { Note(); });
    }

    Routine Child() {
        Note();
        co_await Seconds(100);
        Note();
    }

    // Being resumed after the child is a failure here: the awaited routine takes the parent's
    // place for good.
    Routine Parent() {
        co_await Child();
        ADD_FAILURE() << "The parent was resumed.";
    }

    std::vector<int> frames;
};

TEST_F(TaskTest, ActionsRunEverySecondFrameAndEveryFrameWhileManyWait) {
    QueueNotes(12);
    Step(7);
    // Frames 1 to 3 find 12, 11 and 10 actions waiting and run one each. With 9 or fewer left, a
    // frame is skipped between two actions.
    EXPECT_THAT(frames, ElementsAre(1, 2, 3, 5, 7));
}

TEST_F(TaskTest, AYieldedRoutineReplacesItsParentAndWaitsAreIgnored) {
    CoroutineManager::Instance().intervalFrame = 3;
    CoroutineManager::Instance().EnqueueWork(Parent());
    Step(20);
    // With an interval of 3, frame 3 goes to the parent, and the child's two steps follow on 6 and
    // 9. The wait of 100 seconds counts as one plain step.
    EXPECT_THAT(frames, ElementsAre(6, 9));
}

TEST_F(TaskTest, NothingBlocksTheQueue) {
    Lua(R"(
        local runner = CoroutineManager.Instance
        runner.intervalFrame = 0
        assert(not pcall(runner.EnqueueWork, runner, nil) and not pcall(runner.EnqueueWork, runner, {}))
        BaseBehaviour.utilMgr:AddLuaCoroutineTask({text = 'broken'}, function(self) error(self.text, 0) end))");
    CoroutineManager::Instance().EnqueueWork(BaseBehaviour::StartCoroutine(CSUtilManager::AddTask([] {})));
    // An empty routine is refused on entry, so it never takes a turn in the queue.
    EXPECT_RAISES(CoroutineManager::Instance().EnqueueWork({}), "missing");
    QueueNotes(1);
    Step(5);
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("broken")));
    EXPECT_THAT(frames, ElementsAre(4));
}

TEST_F(TaskTest, PoolWorkWaitsItsDelayAndReachesTheMainThreadThroughTheQueue) {
    std::atomic<bool> onPool = false;
    // The flag is atomic because the pool thread writes it while the test's thread owns it.
    CTask::Queue([&] { onPool = !Loop::IsMainThread(); }, [&] { QueueNotes(1); }, 500);
    CTask::Queue([] { throw Error("broken"); }, [&] { QueueNotes(1); });
    Step(40);
    EXPECT_TRUE(onPool);
    // One entry means that the job that threw did not run its callback. Its error is reported
    // instead.
    EXPECT_THAT(frames, ElementsAre(testing::AnyOf(25, 26)));
    EXPECT_THAT(TakeErrors(), ElementsAre("broken"));
}
