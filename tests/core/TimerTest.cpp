/*
 * Runs `CTimer` mostly from Lua, where it is used with tables, callbacks and nil. The constructor
 * puts `timers`, `note`, `failing` and `passes` into the script state. A test adds timers, runs
 * passes and compares the whole trace as one string, which fixes both the order within a pass and
 * the pass itself. One test uses the registry's frames instead of calling `OnUpdate` by hand.
 */
#include "core/timers/CTimer.h"
#include "script/State.h"
#include "support/game/GameTest.h"

/// In the snippets `passes(n)` runs n passes of a quarter of a second. It answers what `note` was given in each,
/// with "|" between the passes, and "!" for an error.
class TimerTest : public Support::GameTest {
protected:
    // `select('#', ...)` counts nil arguments too, so a nil that is passed on shows up as "nil".
    // `failing` notes before it raises, which leaves both its arguments and the "!" in the trace.
    TimerTest() {
        Lua(R"(
            timers = Velmor.Component.CTimer.Create()
            local seen = ''
            function note(...)
                for i = 1, select('#', ...) do
                    local value = select(i, ...)
                    seen = seen .. (type(value) == 'table' and value.name or tostring(value))
                end
            end
            function failing(...) note(...) error('broken') end
            function passes(count)
                local all = {}
                for i = 1, count do
                    seen = ''
                    if not pcall(timers.OnUpdate, timers, 0.25) then note('!') end
                    all[i] = seen
                end
                return table.concat(all, '|')
            end)");
    }
};

TEST_F(TimerTest, TimersFireWhenDueAndDropTheOvershoot) {
    // The repeating timer fires in pass 1 and then needs 0.6: three passes make 0.75, so it fires
    // in pass 4. Were the spare 0.15 kept, it would fire again in pass 6, not 7.
    Lua(R"(
        timers:AddTimer(0.5, 0, note, 'o', false)
        timers:AddTimer(0, 0.6, note, 'r', true)
        equal(passes(7), 'r|o||r|||r'))");
}

TEST_F(TimerTest, TheRegistryTicksItOnceInitialised) {
    int calls = 0;
    Velmor::Component::CTimer& timers = *Velmor::Component::CTimer::Create();
    timers.AddTimer(0, 0, [&](const Script::Value&) { ++calls; });
    Step(2);
    timers.Initialize();
    Step(3);
    // The two frames before `Initialize` add nothing, and the three after it add one call each.
    EXPECT_EQ(calls, 3);
}

TEST_F(TimerTest, OnlyAOneShotLeavesOutAnAbsentTable) {
    // A first argument of 0.1 makes a one-shot, which drops the nil table and notes just "a". The
    // timers with 0 and 0 fire in each pass and hand the nil on, hence "nilc". Removing by nil
    // takes both "c" and the plain timer "e".
    Lua(R"(
        local self = {name = 'S'}
        timers:AddLuaTimer(0.1, 0, nil, note, 'a', false)
        timers:AddLuaTimer(0.1, 0, self, note, 'b', false)
        timers:AddLuaTimer(0, 0, nil, note, 'c', false)
        timers:AddLuaTimer(0, 0, self, note, 'd', false)
        timers:AddTimer(0, 0, note, 'e', false)
        equal(passes(1), 'aSbnilcSde')
        timers:RemoveTimerBy(nil)
        equal(passes(1), 'Sd')
        timers:RemoveTimerBy(self)
        equal(passes(1), '')

        local got
        timers:RunLuaTimer(timers:AddLuaTimer(0, 0, nil, function(first) got = first note('x') end, 'p', false))
        assert(got == 'p' and passes(1) == '')
        raises('the timer is missing', timers.RunLuaTimer, timers, nil))");
}

TEST_F(TimerTest, CallbacksMayChangeTheListTheyRunFromAndEveryReferenceIsReleased) {
    const int references = State().ReferenceCount();
    // A timer added during a pass still joins that pass, so "new" fires in the first, while the
    // removed one no longer does. In the nested pass "inner" fires once, and the outer pass does
    // not repeat it.
    Lua(R"(
        local later
        timers:AddTimer(0.1, 0, function() timers:RemoveTimer(later) timers:AddTimer(0.1, 0, note, 'new', false) end)
        later = timers:AddTimer(0, 0, note, 'removed', false)
        equal(passes(2), 'new|')

        timers:AddLuaTimer(0.1, 0, {}, function() timers:OnUpdate(0) note('outer') end, {}, false)
        timers:AddTimer(0, 0.2, note, 'inner', true)
        equal(passes(1), 'innerouter')
        timers:RemoveAllTimer()

        kept = timers:AddLuaTimer(0, 0, {}, function() timers:RemoveAllTimer() note('all') end, nil, false)
        timers:AddLuaTimer(0, 0, {}, note, 'never', false)
        equal(passes(2), 'all|')
        timers:RunLuaTimer(kept))");
    // Fired, removed and hand-run timers must all have given back their Lua references.
    EXPECT_EQ(State().ReferenceCount(), references);
}

TEST_F(TimerTest, ATimerThatAddsItselfAgainCannotHoldUpTheFrame) {
    // The new timer is due at once in the same pass, so without a limit the first pass would not
    // end. 2002 calls in two passes average 1001 a pass.
    Lua(R"(
        local calls = 0
        local function again() calls = calls + 1 timers:AddTimer(0.01, 0, again, nil, false) end
        timers:AddTimer(0.01, 0, again, nil, false)
        passes(2)
        equal(calls, 2002))");
}

TEST_F(TimerTest, TickersCountWholeSecondsAndFrameActionsFireOnce) {
    // Whole seconds count 33 frames each: 2500 gives 2 * 33 = 66. A ticker of 1999 therefore ends
    // after 33 passes, while 999 gives no frames and still runs in the 35th. Frame actions map a
    // number to a delay in passes, and one added by a callback waits for the next pass.
    Lua(R"(
        equal(Velmor.Component.CTimer.TimeToFrame(2500), 66)
        timers:AddFrameActions({[7] = 0, [9] = 2}, 'p', function(...)
            note(...)
            timers:AddFrameActions({[1] = 0}, '', note)
        end)
        timers:AddFrameActions({[5] = 0}, nil, nil)
        equal(passes(5), '7p|1|9p|1|')

        timers:CreateTicker(1999, 't', note)
        timers:CreateTicker(999, 'e', note)
        equal(passes(35), ('te|'):rep(33) .. 'e|e'))");
}

TEST_F(TimerTest, AnErrorEndsThePassAndNothingFiresTwice) {
    // Timers go before frame actions, so the error of "a" puts off all three actions to pass 2.
    // There the error of 2 puts off 3. A failing ticker still counts down its 33 passes.
    Lua(R"(
        timers:AddTimer(0.1, 0, failing, 'a', false)
        timers:AddFrameActions({[1] = 0}, '', note)
        timers:AddFrameActions({[2] = 0}, '', failing)
        timers:AddFrameActions({[3] = 0}, '', note)
        equal(passes(4), 'a!|12!|3|')

        timers:CreateTicker(1000, 't', failing)
        equal(passes(34), ('t!|'):rep(33)))");
}
