/*
 * Runs coroutines through the frame loop and checks in which frame each wait ends, where errors go
 * and what is cancelled together with an owner. Small routines write to a trace, tagging each
 * entry with the frame number, and the tests build larger cases by nesting them. A routine does
 * nothing until it is started or advanced; started ones then go on as frames are stepped. The
 * later tests add watchers, which hear of errors from routines started in their care and from
 * those that such routines start in turn.
 */
#include "engine/base/Clock.h"
#include "engine/base/ScopeExit.h"
#include "engine/routines/Routine.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineTest.h"

using namespace Engine;
using testing::ElementsAre;

namespace {

class RoutineTest : public Support::EngineTest {
protected:
    void Note(std::string_view what) { trace.push_back(fmt::format("{}@{}", what, Clock::FrameCount())); }

    Routine After(Wait wait, std::function<void()> action) {
        // Notes the moment the coroutine's frame is destroyed, whether it finished, threw or was
        // cancelled.
        const ScopeExit left([this] { Note("left"); });
        co_await wait;
        action();
        // Keeps the routine alive for one more frame after the action, so a cancellation caused by
        // the action is noted in an earlier frame than a normal end.
        co_await NextFrame();
    }

    // An error from the inner routine is rethrown at the await, so outer is noted only if the
    // inner one ended without an error.
    Routine Around(Routine inner) {
        co_await inner;
        Note("outer");
    }

    Routine EveryWait() {
        Note("start");
        co_await Frames(2);
        Note("frames");
        co_await EndOfFrame();
        Note("end");
        co_await FixedStep();
        Note("fixed");
        co_await Seconds(0.1f);
        Note("seconds");
        co_await Seconds(0);
        Note("zero");
        co_await Until([] { return true; });
        Note("until");
    }

    std::vector<std::string> trace;
};

}  // namespace

TEST_F(RoutineTest, EachWaitEndsInItsFrame) {
    const Routine routine = Around(EveryWait());
    EXPECT_THAT(trace, ElementsAre());
    routine.Start();
    Step(20);
    // Until with a true condition and the end of an inner routine cost no frame, while Seconds(0)
    // costs one. The wait of 0.1 seconds takes 5 frames, from 3 to 8, at 0.02 seconds each.
    EXPECT_THAT(trace,
                ElementsAre("start@0", "frames@2", "end@2", "fixed@3", "seconds@8", "zero@9", "until@9", "outer@9"));
}

TEST_F(RoutineTest, AnInnerErrorEndsTheOuterRoutineAndIsLoggedOnce) {
    Around(Around(After(NextFrame(), [] { throw Error("broken"); }))).Start();
    Step(3);
    // Neither Around reaches its note, and the error is logged once although it passes through
    // three routines.
    EXPECT_THAT(trace, ElementsAre("left@1"));
    EXPECT_THAT(TakeErrors(), ElementsAre("broken"));
}

TEST_F(RoutineTest, ARoutineMayDestroyItsOwner) {
    Component& owner = SceneObject::Create("owner").AddComponent<Component>();
    const Routine routine = owner.StartRoutine(Around(After(NextFrame(), [&] { Destroy(&owner.GetObject()); })));
    Around(routine).Start();
    Step(3);
    // Two routines wrap the inner one, but outer is noted once: the owned wrapper ends with its
    // owner, while the one without an owner resumes in the same frame. Without the cancellation,
    // left would come at frame 2.
    EXPECT_THAT(trace, ElementsAre("left@1", "outer@1"));
}

TEST_F(RoutineTest, AdvancingByHandIgnoresWaitsAndEndsAfterAnError) {
    const Routine routine = After(Seconds(9), [] { throw Error("broken"); });
    // Runs up to the first wait. The next call goes on without the 9 seconds having passed, the
    // error reaches the caller, and from then on the routine counts as ended.
    EXPECT_TRUE(routine.Advance());
    EXPECT_EQ(routine.Yielded().kind, Wait::Kind::Seconds);
    EXPECT_RAISES(routine.Advance(), "broken");
    EXPECT_FALSE(routine.Advance());
}

TEST_F(RoutineTest, AWatcherHearsOfTheErrorsOfEveryRoutineStartedInItsCare) {
    std::vector<std::string> heard;
    const RoutineWatcher watcher = std::make_shared<const std::function<void(const std::exception&)>>(
        [&](const std::exception& error) { heard.emplace_back(error.what()); });
    const auto fail = [](const char* text) { return [text] { throw Error(text); }; };

    After(NextFrame(), fail("unwatched")).Start();
    WatchRoutines(watcher, [&] {
        After(Until([]() -> bool { throw Error("at once"); }), [] {}).Start();
        After(NextFrame(), fail("later")).Start();
        Around(After(Frames(2), fail("inside"))).Start();
        // The inner routine starts a frame after WatchRoutines has returned, yet it is in the
        // watcher's care, because it inherits the care of the routine that starts it.
        After(NextFrame(), [&] { After(Frames(2), fail("passed on")).Start(); }).Start();
        WatchRoutines(nullptr, [&] { After(NextFrame(), fail("let out")).Start(); });
    });
    After(NextFrame(), fail("after")).Start();
    Step(5);
    EXPECT_THAT(heard, ElementsAre("at once", "later", "inside", "passed on"));
    // Watching does not replace logging, so the log holds every error. Within a frame the order is
    // that of starting: four fall in frame 1, inside in frame 2, and passed on in frame 1 + 2 = 3.
    EXPECT_THAT(TakeErrors(), ElementsAre("at once", "unwatched", "later", "let out", "after", "inside", "passed on"));
}

// A callback that another system calls later takes the watcher that was in force where it was registered: that one
// hears of its error, unless the caller is in the same care, and the routines that it starts are in that care.
TEST_F(RoutineTest, ACallbackKeepsTheWatcherInForceWhereItWasRegistered) {
    std::vector<std::string> heard;
    const auto watcherCalled = [&](std::string name) {
        // The name is captured by value because the parameter ends with this call, while the
        // returned watcher lives on.
        return std::make_shared<const std::function<void(const std::exception&)>>(
            [&heard, name](const std::exception& error) { heard.push_back(name + ": " + error.what()); });
    };
    const RoutineWatcher registered = watcherCalled("registered"), other = watcherCalled("other");
    RoutineWatcher kept;
    WatchRoutines(registered, [&] { kept = WatcherInForce(); });
    const auto callback = [&](std::string text) {
        CallWatched(kept, [&] {
            // Must start before the throw below, which leaves the callback at once.
            After(NextFrame(), [text] { throw Error("{} later", text); }).Start();
            throw Error(text);
        });
    };

    const struct {
        std::string caller;
        RoutineWatcher inForce;
        bool isTold;  ///< Of the error that escapes the call.
    } callers[] = {
        {"a frame hook", nullptr, true},
        {"its own care", registered, false},
        {"another care", other, true},
    };
    for (const auto& [caller, inForce, isTold] : callers) {
        SCOPED_TRACE(caller);
        heard.clear();
        WatchRoutines(inForce, [&] { EXPECT_RAISES(callback(caller), caller); });
        Step(2);
        std::vector<std::string> expected{"registered: " + caller + " later"};
        // Goes in front because this error is heard during the call and the later one a frame
        // after it.
        if (isTold) expected.insert(expected.begin(), "registered: " + caller);
        EXPECT_EQ(heard, expected);
        // The error that escapes the call is caught by its caller and not logged, so the log holds
        // only the routine's.
        EXPECT_THAT(TakeErrors(), ElementsAre(caller + " later"));
    }
}
