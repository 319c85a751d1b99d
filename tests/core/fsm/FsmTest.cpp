/*
 * Drives a two-state machine and reads its behaviour from a shared trace, in which each step
 * leaves a sign and the letter of its state: "+" for enter, "." for execute, "-" for exit. A
 * callback can be planted to run inside the next step, which lets a test change or remove states
 * while one of them is running.
 */
#include "core/fsm/BaseFSM.h"
#include "core/fsm/BaseState.h"
#include "support/EngineTest.h"

using namespace Velmor::Component::FSM;

namespace {

// Not cleared between tests, so a later test can only compare the end of it.
std::string trace;
std::function<void()> duringStep;

template <char name>
struct Lamp : BaseState {
    void Note(char step) {
        // The callback is emptied before it is called, because it may itself cause steps that come
        // back here. It runs before the letter is read, so the state object must outlive its own
        // removal.
        if (duringStep) std::exchange(duringStep, nullptr)();
        trace += {step, letter, ' '};
    }

    void Enter() override { Note('+'); }
    void Execute() override { Note('.'); }
    void Exit() override { Note('-'); }

    char letter = name;
};

using Red = Lamp<'r'>;
using Green = Lamp<'g'>;

struct Lights : BaseFSM {
    void AddStates() override {
        AddState<Red>();
        AddState<Green>();
        SetInitialState<Red>();
    }
};

}  // namespace

TEST(FsmTest, AMachineRunsAndChangesItsStates) {
    EXPECT_RAISES(BaseFSM().Initialize(), "\nBaseFSMInitial state not specified.");

    Lights lights;
    lights.Initialize();
    EXPECT_EQ(lights.MachineName, "Lights");
    lights.SetUpdateFrequency(0.5f);
    // Six calls of 0.2 add up to 1.2 seconds, which at an interval of 0.5 gives two executions,
    // not six.
    for (int i = 0; i < 6; ++i) lights.OnExecute(0.2f);
    lights.ChangeState<Green>();
    // A state that was never added is refused before the current one is left, so the trace shows
    // no extra exit.
    EXPECT_ANY_THROW(lights.ChangeState<BaseState>());
    lights.GoToPreviousState();
    EXPECT_EQ(trace, "+r .r .r -r +g -g +r ");
    EXPECT_FALSE(lights.IsCurrentState<BaseState>());

    lights.SetVar("laps", 3);
    EXPECT_EQ(lights.GetVar<int>("laps")->ToString(), "3");
    EXPECT_EQ(lights.GetVar<float>("laps"), nullptr);
}

TEST(FsmTest, AStateMayChangeOrRemoveStatesWhileItRuns) {
    Lights lights;
    lights.Initialize();
    // The inner change to Red is asked for while Red is on its way out; the outer change to Green
    // still has the last word.
    duringStep = [&] { lights.ChangeState<Red>(); };
    lights.ChangeState<Green>();
    EXPECT_TRUE(lights.IsCurrentState<Green>());

    duringStep = [&] { lights.RemoveAllStates(); };
    lights.OnExecute(1);
    // After the removal there is nothing left to execute, so this call adds nothing to the trace.
    lights.OnExecute(1);
    EXPECT_THAT(trace, testing::EndsWith("+g .g "));
}
