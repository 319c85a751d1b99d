/*
 * Plays whole scenes of the diner in Lua and checks them by the calls that reach `Main`, by
 * positions, and by the masks of chairs and cookers in use. The script hires chefs and admits
 * customers, and hooks in `On` can look at the scene at the moment of a call. Taking the calls
 * empties their record, so a check covers only what has happened since the last take. The
 * versioned tests run once for each value of AppConst::bNewVersion, the others with the flag as
 * they find it.
 */
#include <cstdio>

#include "core/config/AppConst.h"
#include "engine/base/Files.h"
#include "engine/base/Md5.h"
#include "engine/scene/SceneObject.h"
#include "simulation/DinerTest.h"

using namespace Engine;
using namespace testing;

namespace {

struct ServiceTest : DinerTest {
    /// Two chefs serve a full house for that long.
    void RunBusy(int seconds) {
        // The script reads `seconds` as a Lua global, so it has to be set before Play. The loop
        // admits once and waits a second per round, and the number after the script is twice that
        // wait: 1200 for a run of 600.
        SetGlobal("seconds", seconds);
        Play(R"(Diner.Hire(1); Diner.Hire(2)
                for _ = 1, seconds do Diner.Admit(); Engine.WaitSeconds(1) end)",
             2 * seconds);
    }
};

struct VersionedServiceTest : ServiceTest, WithParamInterface<bool> {
    // The base class is constructed first, so the flag holds for the test body, while nothing that
    // DinerTest sets up in its constructor can depend on the parameter.
    VersionedServiceTest() { AppConst::bNewVersion = GetParam(); }
};

// The name generator makes the suffix of each test "false" or "true" instead of an index, so a
// failure tells which version it belongs to.
INSTANTIATE_TEST_SUITE_P(NewVersion, VersionedServiceTest, Bool(), PrintToStringParamName());

TEST_P(VersionedServiceTest, ACustomerIsServed) {
    // Chair n is the bit 2^(n-1) of EatFoodPosState. Taking chairs 1 and 2 gives 1 + 2 = 3, the
    // customer on chair 3 adds 4 for the 7 checked during the meal, and leaving brings back 3. The
    // menu holds dish 12 alone, hence the 12 in the calls. The chef is stopped again at
    // ChefCookOver, so that nothing he would do next gets into the list of calls.
    Play(R"(Diner.menu = {12}
            local chef, customer = Diner.Chef(1), Diner.Customer(1)
            local function At(object, x, y, z) near(object.transform.position, Engine.Vec3.New(x, y, z), 0.01) end

            -- Only chair 3 is free. The chef starts with the order, so that no pastime comes between.
            Diner.Admit()
            ai:UseEatFoodPos(1, true); ai:UseEatFoodPos(2, true)
            Diner.Hire(1)
            ai:StopBehaviourTree(chef)
            function On.StartCook()
                At(customer, 3, 0, -3)
                ai:BeginBehaviourTree(chef)
                -- The old version must go by the food table.
                if not AppConst.bNewVersion then ai:SetBehaviorTreeIntVariable(chef, "GreatFoodType", 3) end
            end
            function On.DOChefAction(_, action)
                At(chef, 0, 0, action == 5 and 4.4 or 2.4)
                equal(ai:CheckCookTypeIsUsing(5), true)
                equal(chef:GetComponent("Animator").speed, 1.5)
                equal(chef:GetComponent("NavAgent").speed, AppConst.bNewVersion and 2 or 5)
            end
            function On.ChefCookOver() ai:StopBehaviourTree(chef) end
            function On.AcceptFood() eating = true end
            Engine.WaitUntil(function() return eating end)

            Engine.WaitSeconds(0.5)
            At(customer, 3, 0.2, -2.3)
            near(customer.transform.eulerAngles.y, 10, 0.01)
            equal(ai:GetGlobalValue("EatFoodPosState"), 7)
            function On.CustomerEatFood() At(customer, 3.7, 0, -2.8) end
            Engine.WaitUntil(function() return not customer.activeSelf end)
            At(customer, 7, 0, -5)
            equal(ai:GetGlobalValue("EatFoodPosState"), 3)
            equal(ai:CheckCookTypeIsUsing(5), false))");

    // Without a pattern every call is compared, so an extra or swapped call fails like a missing
    // one. Cooker 5 is taken before the first chef action and given back between the two
    // DOChefActionOver calls, which is why the hook above finds it in use during both actions.
    EXPECT_EQ(Calls(),
              "CustomerAppear(1, (-7, 0, -5), (0, 90, 0)) "
              "DOCustomerAction(124, 1, CustomerAction) DOCustomerActionOver(124, 1) "
              "DOCustomerAction(122, 1, CustomerAction) StartCook(1, 12, 1, 1) "
              "SetChefUseCookType(1, 5, true) DOCustomerActionOver(122, 1) "
              "DOChefAction(ChefAction, 5, 1, 3) DOChefAction(ChefAction, 4, 1, 0.5) DOChefActionOver(5, 1) "
              "SetChefUseCookType(1, 5, false) DOChefActionOver(5, 1) ChefCookOver(1, 12) "
              "BeginPickFood(2, 1, 12) AcceptFood(1) DOCustomerAction(114, 1) CustomerEatFood(1) "
              "DOCustomerAction(109, 1, CustomerAction) DOCustomerActionOver(109, 1) CustomerRecovery(1, true)");
}

TEST_P(VersionedServiceTest, ALongDayLeavesNothingInUse) {
    RunBusy(600);
    // Kept in a variable because a second Calls() would no longer contain them.
    const std::string calls = Calls();
    EXPECT_THAT(calls, Not(HasSubstr("DONpcAngry")));
    // The text must be found when the parameter is true and must be absent when it is false, so
    // one comparison covers both versions.
    EXPECT_EQ(calls.find("(ChefFreeAction, 3,") != calls.npos, GetParam()) << "only the old version locks the mixer";
    // The order matters: the three customers must have left before the chair mask can be 0, and
    // the chefs' trees are ended before the cookers are checked, because a chef may be in the
    // middle of using one. Ending a tree must therefore also release what its chef holds.
    Play(R"(assert(Diner.served > 40, Diner.served)
            for id = 1, 3 do Engine.WaitUntil(function() return not Diner.Customer(id).activeSelf end) end
            equal(ai:GetGlobalValue("EatFoodPosState"), 0)
            for id = 1, 2 do ai:EndBehaviourTree(Diner.Chef(id)) end
            for code = 0, 17 do equal(ai:CheckCookTypeIsUsing(code), false) end)");
}

TEST_F(ServiceTest, TheSameSeedGivesTheSameDay) {
    RunBusy(60);
    // The digest joins the order and arguments of all calls with the place where a chef ends up,
    // so a run that differs only in movement can be noticed too.
    const std::string digest = Md5::Hex(Calls() + Eval<std::string>("tostring(Diner.Chef(1).transform.position)"));

    // In this style the child is a new process, which runs the test again up to here.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child works out its own digest and prints it to stderr, where it must match the digest
    // of the parent; hex digits mean nothing special in a pattern. std::_Exit runs no destructors,
    // so the child removes its files first, and stderr is unbuffered, so the text is out by then.
    EXPECT_EXIT((std::fputs(digest.c_str(), stderr), Files::Remove(Path("")), std::_Exit(0)), ExitedWithCode(0),
                digest);
}

TEST_F(ServiceTest, APanicScattersTheKitchenAndFreesWhatWasHeld) {
    RunBusy(5);
    // The panic starts while a customer is being moved onto a chair, and both the chair's bit and
    // the cookers must be free at once. A seated customer is at height 0.2, so staying below 0.01
    // shows that the glide was given up. At 0.02 s a frame, 400 frames are 8 s, and covering more
    // than 10 needs an average speed above 1.25. The last part shows that service goes on;
    // `served` is read after the panic, so earlier meals do not count.
    Play(R"(function On.DOCustomerAction(action, id) if action == 114 then seated = id end end
            Engine.WaitUntil(function() return seated end)
            Engine.WaitFrames(3) -- Still gliding onto the chair.
            local chair = ai:GetBehaviorTreeIntVariable(Diner.Customer(seated), "EatFoodPosType")
            Diner.SetPanic(true)
            equal(bit.band(ai:GetGlobalValue("EatFoodPosState"), 2 ^ (chair - 1)), 0)
            for code = 0, 17 do equal(ai:CheckCookTypeIsUsing(code), false) end

            local runners, covered = { Diner.Chef(1), Diner.Chef(2), Diner.Customer(seated) }, { 0, 0, 0 }
            for _ = 1, 400 do
                Engine.WaitFrames(1)
                assert(Diner.Customer(seated).transform.position.y < 0.01, "dragged back onto the chair")
                for i, runner in ipairs(runners) do
                    local velocity = runner:GetComponent("NavAgent").velocity
                    covered[i] = covered[i] + 0.02 * math.sqrt(velocity.x ^ 2 + velocity.z ^ 2)
                end
            end
            for i in ipairs(runners) do assert(covered[i] > 10, covered[i]) end
            assert(Diner.Chef(1).transform.position.z < 0.5, "the chef has not reached the escape box")

            Diner.SetPanic(false)
            local served = Diner.served
            Diner.Admit()
            Engine.WaitUntil(function() return Diner.served > served end))");
}

TEST_F(ServiceTest, CarsComeAndGo) {
    // Both ids move the same object, so the first trip has to be over, 22.5 s after its start,
    // before the second is sent.
    Play(R"(local car = Engine.SceneObject.Find("/MapNode/Car")
            for id = 1, 2 do
                Diner.SendCar(id, 4)
                Engine.WaitSeconds(2.5)
                near(car.transform.position, Engine.Vec3.New(-6, 0, -8))
                Engine.WaitSeconds(20)
                near(car.transform.position, Engine.Vec3.New(16, 0, -8))
            end)");
    EXPECT_EQ(Calls(), "CarRecovery(Car, 1, 4) CarRecovery(Car, 2, 4)");
}

TEST_F(ServiceTest, StrollersWalkLookGreetAndNoticeWhatBlocksThem) {
    // The slab is 1 high with its centre at -0.5, so its top is at the strollers' height 0. Ann
    // and Bob are about 1.5 apart, near enough to greet, while Cid is 9 away and has only the box
    // in front of him. From Bob, Ann lies in the direction (-0.75, -1.3), which is the yaw of 210
    // degrees checked below.
    SetGlobal("town", &Spawn(R"({"position": [100, 0, 0], "components": [{"type": "NavSurface"}], "children": [
        {"layer": "Ground", "position": [0, -0.5, 0], "scale": [40, 1, 40], "components": [{"type": "BoxCollider"}]},
        {"name": "Ann", "template": "person.template.json"},
        {"name": "Bob", "template": "person.template.json", "position": [0.75, 0, 1.3]},
        {"name": "Cid", "template": "person.template.json", "position": [9, 0, 0]},
        {"layer": "MapMoveThing", "position": [9, 0.5, 1.9], "components": [
            {"type": "BoxCollider"}, {"type": "NavArea", "ignored": true}]}]})"));
    // The strollers are activated together once all three trees have loaded, so their first calls
    // come in one frame and in a fixed order. The long loop covers 3000 * 0.1 = 300 s and only
    // gathers what Ann does at some time, in whatever order. Having greeted in the first frame,
    // she may not be ready to greet again before 29.9 s have passed.
    Play(R"lua(
        local strollers, loaded = {}, 0
        for id, name in ipairs {"Ann", "Bob", "Cid"} do
            strollers[id] = town.transform:Find(name).object
            ai:SetBehaviorTreeIntVariable(strollers[id], "MyId", id)
            ai:ResetGObjExternalBehaviorTree(strollers[id], "Stroller", {}, function() loaded = loaded + 1 end)
        end
        Engine.WaitUntil(function() return loaded == 3 end)
        for _, stroller in ipairs(strollers) do stroller:SetActive(true) end
        Engine.WaitFrames(1)
        equal(Calls(), "MapNpcSayHello(1, Ann) MapNpcSayHello(2, Bob) " ..
            "MapMoveThingBlockFront(stroller, Bob) MapMoveThingBlockFront(stroller, Cid)")
        equal(ai:GetBehaviorTreeIntVariable(strollers[1], "actionTargetId"), 2)
        equal(ai:GetBehaviorTreeIntVariable(strollers[2], "actionTargetId"), 1)
        near(strollers[2].transform.eulerAngles.y, 210, 0.1)

        local ann, seen, start = strollers[1], {}, Engine.Clock.time
        for _ = 1, 3000 do
            Engine.WaitSeconds(0.1)
            if ai:GetBehaviorTreeBoolVariable(ann, "CanSayHello") then
                seen.ready = assert(Engine.Clock.time - start > 29.9)
            end
            seen[ann:GetComponent("BehaviourTree"):GetVariable("NextAction").value] = true
            local target = ai:GetBehaviorTreeVector3Variable(ann, "TargetPosition")
            seen.arrived = seen.arrived or tostring(target) == tostring(ann.transform.position)
        end
        assert(seen.walk and seen.look and seen.idle and seen.arrived and seen.ready))lua",
         600);
}

}  // namespace
