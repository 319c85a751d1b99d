/*
 * Checks from Lua that managers are found by name and by accessor, and that AppConst takes what it
 * can use from a "|"-separated text. The last test swaps the global operator new for a counting
 * one and compares the count before and after idle frames, which is built only without the address
 * and thread sanitizers.
 */
#include <cstdlib>

#include "core/config/AppConst.h"
#include "core/framework/ManagementCenter.h"
#include "core/timers/CTimer.h"
#include "support/game/GameTest.h"

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;

class RegistryTest : public Support::GameTest {};

TEST_F(RegistryTest, ScriptsReachTheManagersByNameAndByAccessor) {
    Lua(R"lua(
        assert(rawequal(ManagementCenter.GetManager("DataManager"), BaseBehaviour.dataMgr))
        assert(ManagementCenter.GetExtManager("TableManager") == BaseBehaviour.tableMgr)
        assert(BaseBehaviour.GetExtManager("TimerManager") and not BaseBehaviour.GetManager("TimerManager"))
        equal(ManagementCenter.main.object, ManagementCenter.managerObject)
        raises("VelmorSDKManager is already registered", BaseBehaviour.Initialize)
    )lua");
}

TEST_F(RegistryTest, TheServerOverrideAppliesWhatItUnderstands) {
    Lua(R"lua(
        local function after(text)
            AppConst.ResetAppConst(text)
            return ("%s %s %s"):format(AppConst.serverType, AppConst.NetServerAddr, AppConst.gameResServerType)
        end
        equal(after("1|first|iOSPre"), "InterNet first iOSPre")
        equal(after("7|second|android"), "InterNet second iOSPre")
        equal(after("2|third"), "InterNet second iOSPre")
        equal(after("two|third|iOS"), "InterNet second iOSPre")
    )lua");
    // Only texts without three fields or without a leading number are logged, and they change
    // nothing. The unknown 7 and "android" just leave their own field as it was, while "second" is
    // still taken.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("2|third"), HasSubstr("two|third")));
}

// The sanitizers bring their own allocator.
#if !__has_feature(address_sanitizer) && !__has_feature(thread_sanitizer)

namespace {
// Counted per thread, so that allocations on other threads do not disturb the figure.
thread_local int allocations = 0;
}

void* operator new(std::size_t size) {
    ++allocations;
    return std::malloc(size);
}

void operator delete(void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }

TEST_F(RegistryTest, AnIdleFrameAllocatesNothing) {
    Lua("Engine.StartRoutine(Engine.WaitSeconds, 1000) ticks = 0 function Main.OnUpdate() ticks = ticks + 1 end");
    BaseBehaviour::timerMgr()->Initialize();
    // Two frames pass before counting, so that one-time allocations are left out. Together with
    // the 200 measured ones they make the 202 ticks, which prove that the script did run.
    Step(2);
    const int before = allocations;
    Step(200);
    EXPECT_EQ(allocations, before);
    EXPECT_EQ(Eval<int>("ticks"), 202);
}

#endif
