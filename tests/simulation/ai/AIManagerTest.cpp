/*
 * Calls the manager `ai` directly from Lua and reads back the variables, masks and agents it has
 * changed. Where behaviour does not matter, people get a tree that only waits, so that the calls
 * under test are what changes them. Some failures raise in Lua and others are merely logged; the
 * logged ones are taken and compared at the end of a test.
 */
#include "engine/scene/SceneObject.h"
#include "simulation/DinerTest.h"

using namespace Engine;
using namespace testing;

namespace {

using AIManagerTest = DinerTest;

const std::string idle = R"({"task": "WaitTask"})";

TEST_F(AIManagerTest, VariablesKeepTheirTypes) {
    // An absent int reads as -1 and an absent bool as false, but an absent vector or a wrong type
    // raises. The Trans getter converts, so the text "12" gives 12, while 1.5 is refused because
    // it is no whole number. The getStr results are joined with `..`, which would raise on nil, so
    // numbers without a text must give an empty string.
    Person(idle, R"("Text": {"text": "12"}, "Real": {"float": 1.5})");
    Lua(R"(equal(ai:GetBehaviorTreeIntVariable(who, "Absent"), -1)
           equal(ai:GetBehaviorTreeBoolVariable(who, "Absent"), false)
           raises("is missing", ai.GetBehaviorTreeVector3Variable, ai, who, "Absent")
           raises("of type float", ai.GetBehaviorTreeIntVariable, ai, who, "Real")
           equal(ai:GetTransBehaviorTreeIntValue(who.transform, "Text"), 12)
           raises("1.5", ai.GetTransBehaviorTreeIntValue, ai, who.transform, "Real")

           ai:SetBehaviorTreeIntVariable(who, "Real", 3)
           ai:SetTransBehaviorTreeIntValue(who.transform, "Absent", 3)
           equal(ai:GetTransBehaviorTreeIntValue(who.transform, "Absent"), -1)

           ai:SetGlobalVector3Value("Spot", 1, 2, 3)
           near(ai:GetGlobalValue("Spot"), Engine.Vec3.New(1, 2, 3))
           raises("of type vector", ai.GetGlobalBoolValue, ai, "Spot")
           raises("Npc_Chef1 is missing", ai.ChefEndCook, ai, 1)
           equal(ai:getStr(13) .. ai:getStr(12) .. ai:getStr(14) .. ai:getStr(-1), "扫地"))");
    // Exactly the two setter calls are logged, in their order: a setter neither changes a type nor
    // creates a variable. The getters that answered -1 or false must log nothing.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Real is of type float"), HasSubstr("Absent is missing")));
}

TEST_F(AIManagerTest, TheChairMaskHoldsTenChairsAndWraps) {
    // Chair n is the bit 2^(n-1), so chair 3 is 4. Freeing it in 2047 gives 2043, and keeping the
    // ten chair bits leaves 1019. For chair -2147483648 the shift wraps to bit 31, which is the
    // sign bit. The configuration asks for 40 chairs, yet with chair 10 alone free each of twenty
    // draws must be 10, and with ten taken the answer is -1.
    Lua(R"(local function After(mask, chair, taken)
               ai:SetGlobalIntValue("EatFoodPosState", mask)
               ai:UseEatFoodPos(chair, taken)
               return ai:GetGlobalValue("EatFoodPosState")
           end
           equal(After(0, 3, true), 4)
           equal(After(2047, 3, false), 1019)
           equal(After(5, 0, false), 5)
           equal(After(0, -2147483648, true), -2147483648)

           BaseBehaviour.kitchenManager:LoadKitchenCfg(2, '{"KitchenNpcCustomerCfg": {"EatFoodCfg": {"EatFoodChairCount": 40}}}')
           After(1023, 10, false)
           for _ = 1, 20 do equal(ai:GetEmptyEatFoodPos(), 10) end
           After(1023, 10, true)
           equal(ai:GetEmptyEatFoodPos(), -1))");
}

TEST_F(AIManagerTest, ChefsWakeWithTheirPrioritiesAndOnlyCustomerOneHasAPosition) {
    // The third chef is a clone, renamed and moved beside the others so that id 3 finds someone.
    // Ids 0 and 4 have no chef and must wake nobody. In the second loop index 7 gets the same
    // priority 1 as chef 3. SetCustomerPos is given "Customer_2", but the value arrives at
    // customer 1, and customer 2 has no such variable at all.
    Play(R"(local cast = Engine.SceneObject.Find("/MapNode").transform:Find("kitchen/MapNpc/KitchenNpc")
            local third = Engine.Object.Instantiate(Diner.Chef(1))
            third.transform:SetParent(cast)
            third.name = "Npc_Chef3"
            local function Awake(chef)
                return chef.activeSelf and chef:GetComponent("BehaviourTree").enabled and
                    chef:GetComponent("NavAgent").enabled
            end

            ai:BeginKitchenNpcBehaviour(0)
            ai:BeginKitchenNpcBehaviour(4)
            for id = 1, 3 do assert(not Awake(Diner.Chef(id)), id) end
            for id, priority in ipairs {90, 9, 1} do
                ai:BeginKitchenNpcBehaviour(id)
                assert(Awake(Diner.Chef(id)), id)
                equal(Diner.Chef(id):GetComponent("NavAgent").avoidancePriority, priority)
            end
            for index, priority in pairs {[1] = 90, [2] = 9, [7] = 1} do
                ai:NewKitchenBeginKitchenNpcBehaviour(Diner.Customer(2), index)
                equal(Diner.Customer(2):GetComponent("NavAgent").avoidancePriority, priority)
            end

            Diner.Customer(1):SetActive(true)
            ai:SetCustomerPos("Customer_2", 1, 2, 3)
            near(ai:GetBehaviorTreeVector3Variable(Diner.Customer(1), "position"), Engine.Vec3.New(1, 2, 3))
            raises("is missing", ai.GetBehaviorTreeVector3Variable, ai, Diner.Customer(2), "position"))");
}

TEST_F(AIManagerTest, QueuedAgentsStartInTheNextLateTickThatRuns) {
    for (const char* name : {"gone", "standing", "walking"}) SetGlobal(name, &Person(idle));
    // The first late tick, made by hand, only clears the obstacle: `walking` then has neither
    // obstacle nor agent. Before the next one `gone` is destroyed while still queued, and
    // `standing` gets its obstacle back, which must keep its agent from starting.
    Lua(R"(for _, person in ipairs {gone, standing, walking} do
               ai:StopNpcNavMeshAgent(person)
               ai:BeginNpcNavMeshAgent(person)
           end
           ai:OnLateUpdate(0)
           equal(walking:GetComponent("NavAgent").enabled or walking:GetComponent("NavObstacle").enabled, false)
           Engine.Object.Destroy(gone)
           standing:GetComponent("NavObstacle").enabled = true
           ai.isOnLateUpdate = false)");
    // While isOnLateUpdate is false these frames must neither start an agent nor lose the queue.
    Step(3);
    Lua("ai.isOnLateUpdate = true");
    Step();
    // Clearing the obstacle now comes too late: `standing` has left the queue in the tick that
    // ran, so another frame does not start its agent.
    Lua("ai:StopNavmeshObstacle(standing)");
    Step();
    Lua(R"(assert(walking:GetComponent("NavAgent").enabled and not standing:GetComponent("NavAgent").enabled))");
}

TEST_F(AIManagerTest, RandomPointsPreferWhatTheCameraSeesAndSayWhenThereIsNone) {
    // A roof over x from -20 to 0 hides that half of the floor from the camera.
    Spawn(R"({"position": [-10, 4, 0], "scale": [20, 0.1, 40], "components": [{"type": "BoxCollider"}]})");
    // About half of the points around x = 0 are hidden. If a point is drawn anew until the fifth
    // hidden one, some 3 in 100 stay hidden (1/2^5), so the limit of 15 leaves room for chance.
    // Around x = -5 every point is hidden and one must still come back. Both points of
    // CheckHitOtherBuilding lie above the roof, so the line is followed beyond the second.
    Lua(R"(local V, hidden = Engine.Vec3.New, 0
           for _ = 1, 100 do hidden = hidden + (ai:RandomPoint(V(0, 0, -4), 1.5, nil).x < 0 and 1 or 0) end
           assert(hidden < 15, hidden)
           assert(ai:RandomPoint(V(-5, 0, -4), 0, nil).x < -4.6, "the fifth hidden point")
           assert(ai:CheckHitOtherBuilding(V(-5, 9, 0), V(-5, 8, 0)))

           near(ai:RandomPoint2(V(99, 0, 0), 2), V(0, 0, 0))
           near(ai:WalkRandomPoint(V(99, 0, 0), 0, -1), V(99, 0, 0)))");
    // The warning carries the centre and range of the RandomPoint2 call. Exactly one error may be
    // logged in the whole test, so falling back on a hidden point is not an error.
    EXPECT_THAT(Lines(LogKind::Warning), Contains("采样位置错误:(99, 0, 0),范围:2"));
    EXPECT_THAT(TakeErrors(), ElementsAre("采样不到"));
}

}  // namespace
