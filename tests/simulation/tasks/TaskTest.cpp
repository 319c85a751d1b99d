/*
 * Runs AI tasks inside small behaviour trees and checks which script functions they call, in which
 * order and with which numbers. The helpers build the trees as JSON text; a test gives such a tree
 * to a `Person`, steps the engine, and compares `Calls()`, which also empties the record, so each
 * check sees only what came after the last one. Errors are taken the same way with `TakeErrors`.
 * In the Lua blocks `who` is the person made last, and a function put in `On` runs when a task
 * makes the call of that name.
 */
#include "core/config/AppConst.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/scene/SceneObject.h"
#include "engine/trees/BehaviourTree.h"
#include "simulation/DinerTest.h"

using namespace Engine;
using namespace testing;

namespace {

using TaskTest = DinerTest;

// `fields` is pasted in front of "children", so it must be empty or end with a comma, as in
// `"chefAction": "Mix",`. The doubled braces are how fmt writes a single one.
std::string Parent(const std::string& task, std::initializer_list<std::string> children,
                   const std::string& fields = "") {
    std::string list;
    for (const std::string& child : children) list += (list.empty() ? "" : ", ") + child;
    return fmt::format(R"({{"task": "{}", {} "children": [{}]}})", task, fields, list);
}

/// Runs the task once, and then stops the tree. On success the scripts hear "CheckBigEaterAction", else "DONpcAngry".
std::string Once(const std::string& task) {
    // CheckEaterAction comes after the task in the inner sequence, so it is reached only if the
    // task succeeds; otherwise the selector goes on to NpcAngry. Either way the selector succeeds,
    // and the outer sequence reaches the step that disables the tree.
    const std::string reported = Parent("SequenceTask", {task, R"({"task": "CheckEaterAction"})"});
    return Parent("SequenceTask", {Parent("SelectorTask", {reported, R"({"task": "NpcAngry"})"}),
                                   R"({"task": "ChangeBehaviorComState", "bState": false})"});
}

/// Tells the scripts its code, and succeeds at once.
std::string Mark(int code) {
    // Both waits are zero, so the action is over in the tick it begins. Mark(3) is heard as
    // DOCustomerAction(3, 7) when MyId is 7, which shows that a branch was entered.
    return fmt::format(
        R"({{"task": "EatFoodAction", "CustomerActionType": {}, "randomWaitMin": 0, "randomWaitMax": 0}})", code);
}

// Adds the comma that `Parent` needs, so callers pass the fields without one. The mark tells which
// weighted branch was drawn.
std::string Weighted(const std::string& fields, int mark) { return Parent("PrioritySeq", {Mark(mark)}, fields + ","); }

int Count(const std::string& text, const std::string& part) {
    int count = 0;
    // Searching on from at + 1 counts overlapping matches too.
    for (auto at = text.find(part); at != text.npos; at = text.find(part, at + 1)) ++count;
    return count;
}

/// The tick in which the tree stops itself.
int TicksOf(DinerTest& test, SceneObject& person) {
    int ticks = 0;
    // Works for trees that disable themselves, as those of `Once` do. A result of n means that the
    // n-th step disabled the tree, and 1000 means that it never stopped. The person must stay
    // alive meanwhile, because its component is looked up before every step.
    for (; ticks < 1000 && person.GetComponent<BehaviourTree>()->IsEnabled(); ++ticks) test.Step();
    return ticks;
}

const std::string failing = R"({"task": "IsHasOrder"})";
// Has no trailing comma, so that a test can append further variables to it.
const std::string chef = R"("MyId": {"int": 7}, "ManType": {"int": 1}, "FoodId": {"int": 12},
    "NeedResetPath": {"bool": false}, "GreatFoodType": {"int": 1})";

// Both branches hold the same step, so only the codes heard, 3 for Mix and 7 for CutFood, tell
// them apart.
std::string OrderSelector(const std::string& step) {
    return Parent("ChefOrderActionSelector", {Parent("ChefActionSequence", {step}, R"("chefAction": "Mix",)"),
                                              Parent("ChefActionSequence", {step}, R"("chefAction": "CutFood",)")});
}

// Idle has no FreeActionMinTime6 variable here, and the second person's MyId is a float where an
// int is read. Both tasks fail with one error each, and the third person must still run in the
// same step.
TEST_F(TaskTest, AMissingOrMistypedVariableFailsItsTaskWhileOtherTreesGoOn) {
    Person(Once(R"({"task": "ChefFreeAction", "ChefActionType": "Idle"})"));
    Person(Once(R"({"task": "AcceptFood"})"), R"("MyId": {"float": 1})");
    Person(Once(R"({"task": "ChefAction", "newChefAction": 9, "randomWaitMin": 0, "randomWaitMax": 0})"));
    Step();
    EXPECT_EQ(Calls(),
              "DONpcAngry(Person1) DONpcAngry(Person2) DOChefAction(ChefAction, 9, 7, 0) CheckBigEaterAction(Person3)");
    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("FreeActionMinTime6 is missing"), HasSubstr("MyId is of type float")));
}

TEST_F(TaskTest, ScriptsSteerTheTasksTheyAreHandedAndMayKeepThem) {
    // ChefActionType wins over newChefAction: the call reports 3, the code of Mix, and not 9.
    Person(Once(R"({"task": "ChefAction", "ChefActionType": "Mix", "newChefAction": 9})"));
    // ResetActionTime(5) makes the action last five seconds: it still runs after 4.9 and has ended
    // after 5.2. Lua may keep the task beyond its person's life; its plain fields stay readable
    // then, but whatever needs the tree raises.
    Play(R"lua(
        function On.DOChefAction(task) kept = task; task:ResetActionTime(5) end
        Engine.WaitSeconds(4.9)
        equal(Calls(), "DOChefAction(ChefAction, 3, 7, 1)")
        assert(kept.bActionUp and kept.ChefActionType == ChefActionEnum.Mix and kept.randomWaitMax.value == 1)
        Engine.WaitSeconds(0.3)
        equal(Calls(), "CheckBigEaterAction(Person1)")

        Engine.Object.Destroy(who)
        Engine.WaitFrames(2)
        equal(kept.chefId, 7)
        raises("tree is missing", kept.OnWake, kept)
        for _, type in ipairs {ChefFreeAction, CustomerAction} do
            local task = type.New()
            raises("tree is missing", task.OnTreeRestart, task)
        end
        assert(EatFoodAction == nil and CustomerActionEnum == nil))lua");
}

TEST_F(TaskTest, AnActionThatTheScriptsStopAtItsBeginningStartsAfreshAndEndsOnce) {
    Person(R"({"task": "ChefAction"})");
    // The hook removes itself before it restarts the tree, otherwise every new beginning would
    // restart it again. Two calls are expected: the interrupted beginning and the fresh one.
    Lua("function On.DOChefAction() On.DOChefAction = nil; ai:RestartBehaviourTree(who) end");
    Step(3);
    EXPECT_EQ(Count(Calls(), "DOChefAction("), 2);
    Lua("Engine.Object.Destroy(who)");

    // The end hook itself ends the tree again while the operation is under way, and
    // DOCustomerActionOver must still be heard only once. The CustomerAction variable goes from
    // 108, the code of Talk, to 112 when the action is stopped.
    for (const std::string operation : {"RestartBehaviourTree", "EndBehaviourTree", "EndAndDisableBehaviourTree"}) {
        Person(Parent("SequenceTask", {R"({"task": "CustomerAction", "CustomerActionType": "Talk"})"}));
        Step();
        Lua(R"(equal(ai:GetBehaviorTreeIntVariable(who, "CustomerAction"), 108)
               function On.DOCustomerActionOver() ai:EndBehaviourTree(who) end
               ai:)" +
            operation + R"((who)
               equal(ai:GetBehaviorTreeIntVariable(who, "CustomerAction"), 112)
               Engine.Object.Destroy(who))");
        EXPECT_EQ(Calls(), "DOCustomerAction(108, 7, CustomerAction) DOCustomerActionOver(108, 7)") << operation;
    }
}

TEST_F(TaskTest, TheOrderSelectorRunsAndMarksNothingWithoutABranch) {
    // There are two branches, so a GreatFoodType of 0 or 3 picks neither. The flag says under
    // which version each setting is tried.
    const std::pair<bool, const char*> cases[] = {{true, R"("FoodId", -1)"},
                                                  {true, R"("GreatFoodType", 0)"},
                                                  {true, R"("GreatFoodType", 3)"},
                                                  {false, R"("FoodId", 99)"},
                                                  {false, R"("FoodId", 11)"}};
    for (const auto& [newVersion, setting] : cases) {
        AppConst::bNewVersion = newVersion;
        const SceneObject& person = Person(Once(OrderSelector(Mark(1))), chef);
        // The variable changes before the first step, so the tree never sees the good value from
        // `chef`.
        Lua(fmt::format("ai:SetBehaviorTreeIntVariable(who, {})", setting));
        Step();
        // No SetChefUseCookType may appear: a code marked here would never be given back, since no
        // branch runs that could end it.
        EXPECT_EQ(Calls(), "DONpcAngry(" + person.GetName() + ")") << setting;
        EXPECT_THAT(TakeErrors(), SizeIs(1));
    }
}

TEST_F(TaskTest, TheOrderSelectorLeavesNoCodeInUse) {
    Person(Once(OrderSelector(failing)), chef);
    // The hook changes GreatFoodType while the first branch is ending. Even so, code 3 must be
    // given back before 7 is taken, and each code marked true must be marked false again.
    Lua(R"(function On.DOChefActionOver() ai:SetBehaviorTreeIntVariable(who, "GreatFoodType", 2) end)");
    Step();
    EXPECT_EQ(Calls("Chef"),
              "SetChefUseCookType(7, 3, true) DOChefActionOver(3, 7) SetChefUseCookType(7, 3, false) "
              "SetChefUseCookType(7, 7, true) DOChefActionOver(7, 7) SetChefUseCookType(7, 7, false) "
              "DOChefActionOver(7, 7)");

    Person(OrderSelector(Mark(1)), chef);
    // The person dies inside the very call that marks code 3. The mark must still be taken back,
    // and Mark(1) must not run. Clearing the hook keeps the second call from destroying the person
    // again.
    Lua("function On.SetChefUseCookType() Engine.Object.Destroy(who); On.SetChefUseCookType = nil end");
    Step(2);
    EXPECT_EQ(Calls(), "SetChefUseCookType(7, 3, true) SetChefUseCookType(7, 3, false)");
}

TEST_F(TaskTest, TheRandomSelectorWithNothingToChooseFailsAtFirstAndLaterRepeatsItself) {
    // Code 1 is taken by someone else, so the only branch of the first tree is not free. The bare
    // Calls() drops the line that this leaves in the record.
    Lua("ai:UseCookType(1, 1, true); Calls()");
    Person(Once(Parent("ChefRandomActionSelector", {Weighted(R"("chefAction": 1)", 1)})));
    Step();
    EXPECT_EQ(Calls(), "DONpcAngry(Person1)");

    // This tree has no `Once` around it and starts over in the second step. There the selector
    // finds nothing to choose, logs the error and repeats code 2 without marking it true again,
    // hence the single "true" before two equal runs.
    Person(Parent("ChefRandomActionSelector", {Weighted(R"("chefAction": 2)", 2)}));
    Step(2);
    const std::string run = "DOCustomerAction(2, 7) SetChefUseCookType(7, 2, false) DOChefActionOver(2, 7)";
    EXPECT_EQ(Calls(), "SetChefUseCookType(7, 2, true) " + run + " " + run);
    EXPECT_THAT(TakeErrors(),
                ElementsAre("ChefRandomActionSelector select error!", "ChefRandomActionSelector select error!"));
}

TEST_F(TaskTest, ACustomerDrawsByWeightAmongWhatIsUnlockedAndFree) {
    const std::string customer = R"("MyId": {"int": 7}, "ManType": {"int": 2})";
    const std::string locked = Weighted(R"("customerAction": 3, "priority": 9)", 4);
    // Marks codes 102 to 120 as in use. That keeps EatFood out of the draw in spite of its weight
    // of 9, while Talk and Idle can still be drawn.
    Lua("for code = 102, 120 do ai:UseCookType(1, code, true) end");
    Person(Parent("NpcActionSelector", {Weighted(R"("customerAction": "Talk", "priority": 0.1)", 1),
                                        Weighted(R"("customerAction": "EatFood", "priority": 9)", 2), locked,
                                        Weighted(R"("customerAction": "Idle", "priority": 0.3)", 3)}),
           customer);
    Step(1000);
    const std::string calls = Calls("DOCustomerAction");
    // Talk has weight 0.1 against 0.3 for Idle, so it should get 0.1 / 0.4 of 1000 draws, which is
    // 250. The sum of exactly 1000 below proves that neither EatFood nor the locked action was
    // drawn.
    EXPECT_NEAR(Count(calls, "(1, 7)"), 250, 50);
    EXPECT_EQ(Count(calls, "(1, 7)") + Count(calls, "(3, 7)"), 1000);

    // Freeing 119 brings EatFood back for the first person, whose tree is still running. The
    // second person has only the locked action to choose from and so fails.
    Lua("ai:UseCookType(1, 119, false)");
    Person(Once(Parent("NpcActionSelector", {locked})), customer);
    Step(10);
    EXPECT_THAT(Calls(), AllOf(HasSubstr("DOCustomerAction(2, 7)"), HasSubstr("DONpcAngry(Person2)")));
}

TEST_F(TaskTest, WithoutAFreeChairTheSelectorFallsBackToChildOneIfThereIsOne) {
    Person(Once(Parent("CustomerEatFoodPosSelector", {Mark(0), Mark(1), Mark(2), Mark(3)})));
    Person(Once(Parent("CustomerEatFoodPosSelector", {Mark(0)})));
    // Each chair has one bit, 1, 2 and 4 for chairs 1 to 3, so 7 means that all are taken.
    // Children count from zero: the first person falls back to Mark(1), while the second has only
    // child 0 and fails.
    Lua(R"(ai:SetGlobalIntValue("EatFoodPosState", 7))");
    Step();
    EXPECT_EQ(Calls(), "DOCustomerAction(1, 7) CheckBigEaterAction(Person1) DONpcAngry(Person2)");
    EXPECT_THAT(Lines(), IsSupersetOf({"childCount 4", "error empty pos of -1"}));
}

TEST_F(TaskTest, SittingDownChecksTheChairFirstAndAlwaysGivesItBack) {
    const std::string sit = Once(R"({"task": "EatFoodAction", "CustomerActionType": "SitDown"})");
    const auto on = [](int chair) {
        return fmt::format(R"("MyId": {{"int": 7}}, "EatFoodPosType": {{"int": {}}})", chair);
    };
    // The agent is switched on first so that the check below can show that a refused task has not
    // touched it. Chair 4 is not in the configuration and must be noticed before the agent is
    // disabled.
    NavAgent& refused = *Person(sit, on(4)).GetComponent<NavAgent>();
    refused.SetEnabled(true);
    Step();
    EXPECT_EQ(Calls(), "DONpcAngry(Person1)");
    EXPECT_TRUE(refused.IsEnabled());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("GoInChair has no chair 4")));

    // Changes the manager's own record, so that chair 2 can be sat on but has no matching entry
    // for getting down.
    Lua("BaseBehaviour.kitchenManager:GetEatFoodDownChairCfg(2).EatFoodPosType = 9");
    SceneObject& stranded = Person(sit, on(2));
    SceneObject& doomed = Person(sit, on(3));
    Step(2);
    // Chairs 2 and 3 hold bits 2 and 4, together 6. One is freed by destroying its person, the
    // other when sitting ends, although getting down then raises an error.
    EXPECT_EQ(Variables::Global().Get<int>("EatFoodPosState"), 6);
    Destroy(&doomed);
    StepSeconds(1.1);
    EXPECT_EQ(Variables::Global().Get<int>("EatFoodPosState"), 0);
    EXPECT_TRUE(stranded.GetComponent<NavAgent>()->IsEnabled());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("ComeDownChair has no chair 2")));
}

TEST_F(TaskTest, NoTaskRunsAfterTheCharacterHasDestroyedItself) {
    // Held through a Ref, which turns false once the object is destroyed; a plain reference would
    // dangle after the step. Mark(1) follows DestroySelf in the sequence and must not be heard,
    // but code 13 is still given back.
    const Engine::Ref<SceneObject> person =
        Person(Parent("ChefSweepSelector", {Parent("SequenceTask", {R"({"task": "DestroySelf"})", Mark(1)})}));
    Step(2);
    EXPECT_FALSE(person);
    EXPECT_EQ(Calls(), "SetChefUseCookType(7, 13, false) DOChefActionOver(13, 7)");
}

TEST_F(TaskTest, SeekTurnsInTwoStepsAndMayTeleport) {
    const std::string seek = Once(R"({"task": "MySeek", "position": [-1, 0, -4], "rotation": [0, 10, 0]})");
    SceneObject& walker = Person(seek, chef);
    // The target lies straight along +x, a yaw of 90 degrees, which is reached in halves: 45, then
    // 90. No path may be planned during these ticks.
    for (const float yaw : {45, 90, 90}) {
        Step();
        EXPECT_NEAR(walker.GetTransform().GetEulerAngles().y, yaw, 0.01f);
        EXPECT_FALSE(walker.GetComponent<NavAgent>()->HasPath());
    }
    Step(20);
    // Takes the path away in the middle of the walk, so the task has to notice that it is stuck
    // and plan again within 18 ticks.
    walker.GetComponent<NavAgent>()->ResetPath();
    Step(18);
    EXPECT_TRUE(walker.GetComponent<NavAgent>()->HasPath()) << "stuck, and has not planned again";
    Destroy(&walker);

    // With NeedResetPos the person is put exactly on the target instead of walking. The task then
    // clears that variable and leaves a request for a new path.
    SceneObject& jumper = Person(seek, chef + R"(, "NeedResetPos": {"bool": true})");
    EXPECT_EQ(TicksOf(*this, jumper), 4);
    EXPECT_EQ(jumper.GetTransform().GetPosition(), (Vec3{-1, 0, -4}));
    Lua(R"(assert(ai:CheckChefNeedRepath(who) and not ai:GetBehaviorTreeBoolVariable(who, "NeedResetPos")))");
}

TEST_F(TaskTest, WalksWithoutAnAgentWarnAndFail) {
    for (const std::string task : {"MySeek", "RandomWalk", "RandomSeek"}) {
        SceneObject& person = Person(Once(R"({"position": [1, 0, 1], "task": ")" + task + "\"}"), chef);
        // The agent goes before the first step, so the task meets its absence when it starts.
        Destroy(person.GetComponent<NavAgent>());
        Step(3);
        EXPECT_EQ(Calls(), "DONpcAngry(" + person.GetName() + ")") << task;
    }
    // Lines are not emptied by reading, so this counts one warning from each of the three walks.
    EXPECT_THAT(Lines(LogKind::Warning), Contains("组件为空").Times(3));
}

TEST_F(TaskTest, AWanderArrivesOrEndsOnItsTenthTickWhenItCannotMove) {
    // Left open on purpose: callers append the speed and the closing brace.
    const std::string wander = R"({"task": "RandomWalk", "center": [-3, 0, -4], "speed": )";
    SceneObject& rooted = Person(Once(wander + "0}"));
    EXPECT_EQ(TicksOf(*this, rooted), 10);
    Destroy(&rooted);

    SceneObject& free = Person(Once(wander + "2}"));
    EXPECT_LT(TicksOf(*this, free), 200);
    // Compares without tolerance, so the walk has to end exactly on the target it had stored.
    EXPECT_EQ(free.GetTransform().GetPosition(),
              free.GetComponent<BehaviourTree>()->variables.Get<Vec3>("TargetPosition"));
    EXPECT_TRUE(free.GetComponent<NavObstacle>()->IsEnabled());
}

TEST_F(TaskTest, EscapesOffTheMeshEndEveryTime) {
    for (const std::string task : {"NPCEscape", "NPCEscape2"}) {
        SceneObject& person = Person(Once(R"({"task": ")" + task + "\"}"));
        person.GetTransform().SetPosition({500, 0, 0});
        EXPECT_EQ(TicksOf(*this, person), 5) << task;
        // Enabling the tree runs the same task objects a second time, and that run ends after 2
        // ticks instead of 5. State left from the first run must not keep it from ending.
        person.GetComponent<BehaviourTree>()->SetEnabled(true);
        EXPECT_EQ(TicksOf(*this, person), 2) << task;
    }
}

TEST_F(TaskTest, AStraightWalkToWhereOneStandsFinishesWithoutSpeed) {
    SceneObject& person = Person(Once(R"({"task": "MySeek2", "speed": 0, "position": [-6, 0, -4]})"));
    EXPECT_EQ(TicksOf(*this, person), 1);
    EXPECT_EQ(Calls(), "CheckBigEaterAction(Person1)");
}

TEST_F(TaskTest, TasksThatNoSampleTreeUsesAreMadeByTheirFullNames) {
    // Only the last branch has a positive weight: the first child carries no priority and the
    // second has 0. So 3 is the only mark that can be drawn.
    const std::string weighed =
        Parent("Assets.Scripts.AI.ChefActionSelector", {Mark(1), Weighted(R"("chefAction": "Mix", "priority": 0)", 2),
                                                        Weighted(R"("chefAction": "CutFood", "priority": 1)", 3)});
    const struct {
        std::string task, calls, state;
        bool keepsPath;
    } cases[] = {
        {weighed, "DOCustomerAction(3, 7) CheckBigEaterAction(Person1)", "Walk", true},
        {R"({"task": "ChefFoodIdCondition"})", "CheckBigEaterAction(Person2)", "Walk", true},
        {R"({"task": "AnimatorCrossFade", "AnimName": "Look"})", "CheckBigEaterAction(Person3)", "Look", true},
        {R"({"task": "Assets.Scripts.AI.ClearPathAndStop"})", "CheckBigEaterAction(Person4)", "Idle", false},
    };
    for (const auto& [task, calls, state, keepsPath] : cases) {
        SceneObject& person = Person(Once(task));
        NavAgent& agent = *person.GetComponent<NavAgent>();
        // Every person starts with a path and in the Walk state, so a task that changes either one
        // shows up against those that leave both alone.
        agent.SetEnabled(true);
        agent.SetDestination({3, 0, -4});
        person.GetComponent<Animator>()->Play("Walk");
        Step(3);
        EXPECT_EQ(Calls(), calls) << task;
        EXPECT_TRUE(person.GetComponent<Animator>()->GetCurrentState().IsName(state)) << task;
        EXPECT_EQ(agent.HasPath(), keepsPath) << task;
    }

    Destroy(Person(Once(R"({"task": "AnimatorCrossFade", "AnimName": "Look"})")).GetComponent<Animator>());
    // Under its full name this task reads "state", where the short name takes "bState". It
    // disables the tree, so Mark(5) is not heard.
    Person(
        Parent("SequenceTask", {R"({"task": "Assets.Scripts.AI.ChangeBehaviorComState", "state": false})", Mark(5)}));
    Step();
    EXPECT_EQ(Calls(), "DONpcAngry(Person5)");
    EXPECT_FALSE(Eval<bool>("who:GetComponent('BehaviourTree').enabled"));
}

TEST_F(TaskTest, TheFirstStrollerInFrontDecidesOnAGreetingAndOnlyWhatIsNearBlocks) {
    const std::string social = R"("MyId": {"int": 7}, "CanSayHello": {"bool": true})";
    const std::string idle = R"({"task": "WaitTask"})";
    Transform& shy = Person(idle).GetTransform();
    // The watcher stands at (-6, 0, -4), which puts this person 1.9 ahead and the sociable one
    // about 1.8 away to the side. The first one met cannot say hello, and that settles it: the
    // other is not tried.
    shy.SetPosition({-6, 0, -2.1f});
    Person(idle, social).GetTransform().SetPosition({-6.9f, 0, -2.45f});
    const std::string blocked = R"({"task": "CheckBlockFront", "idStr": "cart", "checkDis": 9})";
    Person(Parent("SelectorTask", {R"({"task": "CheckSayHello"})", blocked}), social);
    Step();
    EXPECT_EQ(Calls(), "");

    // Now 1.6 away, which counts as blocking, whereas 1.9 did not, even with a checkDis of 9.
    shy.SetPosition({-6, 0, -2.4f});
    Step();
    EXPECT_EQ(Calls(), "MapMoveThingBlockFront(cart, Person3)");

    // On layer 0 the shy person is no longer found, so the sociable one is met and both sides are
    // told of the greeting.
    shy.GetObject().SetLayer(0);
    Step();
    EXPECT_EQ(Calls(), "MapNpcSayHello(7, Person3) MapNpcSayHello(7, Person2)");
}

}  // namespace
