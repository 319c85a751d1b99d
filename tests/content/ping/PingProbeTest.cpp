/*
 * Drives the reachability-dependent ping from Lua callbacks that raise, so that a callback's error
 * must not keep a later probe from starting.
 */
#include "content/ping/PingProbe.h"
#include "engine/base/Device.h"
#include "support/game/GameTest.h"

using namespace Engine;
using testing::ElementsAre;

class PingProbeTest : public Support::GameTest {};

TEST_F(PingProbeTest, OneProbeRunsAtATimeAndEndsEvenWhenItsCallbackRaises) {
    Lua("times = {}; function report(time) times[#times + 1] = time; error('raised') end");
    const auto report = Eval<Script::Function>("report");

    Device::Current().reachability = Reachability::NotReachable;
    PingProbe::CreatePing("127.0.0.1", report);
    PingProbe::CreatePing("127.0.0.1", report);
    // Two requests give one report of -1, so the second was dropped while the first was running.
    Step(2);
    EXPECT_THAT(Eval<std::vector<int>>("times"), ElementsAre(-1));
    EXPECT_EQ(PingProbe::GetTimeout(), 20);

    Device::Current().reachability = Reachability::Carrier;
    PingProbe::CreatePing("127.0.0.1", report);
    EXPECT_TRUE(StepUntil([&] { return Eval<int>("#times") == 2; }));
    // One raised error for each reported time.
    EXPECT_THAT(TakeErrors(), testing::SizeIs(2));
}
