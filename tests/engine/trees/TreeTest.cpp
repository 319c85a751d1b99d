/*
 * Plants behaviour trees from JSON and compares the exact order in which their tasks' hooks run.
 * Probe tasks append a mark for each hook to the global trace, and the fixture's Trace steps some
 * frames, then takes and empties that string. Through onHook a test can act from inside a hook, to
 * stop, swap or destroy the tree or to throw. The strings read from left to right as the calls
 * happened, so "a(a.a)" is one task that starts, ticks once and ends.
 */
#include "engine/assets/FolderStore.h"
#include "engine/scene/SceneObject.h"
#include "engine/trees/BehaviourTree.h"
#include "engine/trees/CompositeTask.h"
#include "engine/trees/Describing.h"
#include "support/EngineTest.h"

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Shared by all probes of all trees, so the marks of several trees interleave in call order.
std::string trace;
std::function<void(const std::string&)> onHook;

/// Writes its hooks down: "?" wake, "(" start, "." tick, ")" end, "|" pause, "*" restart.
struct Probe : ActionTask {
    void OnWake() override { Note("?"); }
    // The variable is read once per start; a change to it during a run counts from the next start.
    void OnStart() override { Note("("), left = ticks.Get(); }
    // With ticks at 2, left goes to 1 and the task keeps running, then to 0 and it finishes. left
    // is touched after the hook returns, so a probe must outlive a hook that destroys its own
    // tree.
    TaskStatus OnTick() override { return Note("."), --left > 0 ? TaskStatus::Running : SuccessIf(succeeds); }
    void OnEnd() override { Note(")"); }
    void OnPause(bool) override { Note("|"); }
    void OnTreeRestart() override { Note("*"); }
    float GetPriority() const override { return priority; }

    // The mark is written before onHook is called, so a hook that throws is still on record.
    void Note(const std::string& hook) {
        trace += displayName + hook;
        if (onHook) onHook(displayName + hook);
    }

    Shared<int> ticks = 1;
    bool succeeds = true;
    float priority = 0;
    int left = 0;
};

struct TreeTest : Support::EngineTest {
    TreeTest() {
        Types()
            .Class<Probe, ActionTask>("Probe")
            .Field<&Probe::ticks>("ticks", Authored)
            .Field<&Probe::succeeds>("succeeds", Authored)
            .Field<&Probe::priority>("priority", Authored);
    }
    // Hooks may capture locals of a test body by reference; clearing onHook here, before the base
    // class is torn down, keeps a late hook from reaching them.
    ~TreeTest() override { onHook = nullptr; }

    // Each asset gets a file name of its own, so one test can load several. Returns null when the
    // asset is refused.
    TreeAsset* Load(const std::string& json) {
        const std::string name = std::to_string(++files) + ".tree.json";
        WriteFile("content/" + name, json);
        return static_cast<TreeAsset*>(Content().Load(name, TypeOf<TreeAsset>()));
    }

    BehaviourTree& Plant(const std::string& json) {
        auto& tree = SceneObject::Create("Owner").AddComponent<BehaviourTree>();
        tree.SetAsset(Load(json));
        return tree;
    }

    // Marks made since the last call count too, such as the "a)" that SetEnabled(false) causes
    // before any frame is stepped.
    std::string Trace(int frames = 1) {
        Step(frames);
        return std::exchange(trace, "");
    }

    int files = 0;
};

// a needs two ticks through N, so after one frame it is still running and b has not started.
const std::string twoSteps = R"({"variables": {"N": {"int": 2}}, "root": {"task": "SequenceTask", "children": [
    {"task": "Probe", "displayName": "a", "ticks": {"variable": "N"}}, {"task": "Probe", "displayName": "b"}]}})";

TEST_F(TreeTest, CompositesChainWithinATickAndTheTreeRestartsInTheNextFrame) {
    Plant(R"({"root": {"task": "SelectorTask", "children": [
        {"task": "SequenceTask", "children": [
            {"task": "Probe", "displayName": "a", "succeeds": false}, {"task": "Probe", "displayName": "b"}]},
        {"task": "PrioritySelectorTask", "children": [
            {"task": "Probe", "displayName": "c", "ticks": 2},
            {"task": "Probe", "displayName": "d", "priority": 1, "succeeds": false}]},
        {"task": "Probe", "displayName": "e"}]}})");
    // All tasks wake first, in tree order. a fails, so its sequence skips b; d goes before c
    // because its priority is 1 against 0; c needs two ticks and stays open.
    EXPECT_EQ(Trace(), "a?b?c?d?e?a(a.a)d(d.d)c(c.");
    EXPECT_EQ(Trace(), "c.c)");
    // c succeeded, so e was never started. The new run begins with restart marks and no second
    // wake.
    EXPECT_EQ(Trace(), "a*b*c*d*e*a(a.a)d(d.d)c(c.");
}

TEST_F(TreeTest, DisablingEndsEachRunningTaskOnceUnlessItPauses) {
    BehaviourTree& tree = Plant(twoSteps);
    Trace();
    tree.SetEnabled(false);
    EXPECT_EQ(Trace(3), "a)");
    tree.SetEnabled(true);
    // Without a pause the run is lost: a starts afresh instead of taking its second tick.
    EXPECT_EQ(Trace(), "a*b*a(a.");

    tree.pauseWhenDisabled = true;
    tree.SetEnabled(false);
    EXPECT_EQ(Trace(3), "a|");
    tree.SetEnabled(true);
    // The pause hook is called on resuming too, and a needs only its one remaining tick.
    EXPECT_EQ(Trace(), "a|a.a)b(b.b)");

    Trace();
    tree.SetEnabled(false);
    Destroy(&tree.GetObject());
    // Destroying the owner ends a task that is paused, so each start still has its end.
    EXPECT_EQ(Trace(), "a|a)");
}

TEST_F(TreeTest, APauseDelaysAWait) {
    BehaviourTree& tree = Plant(R"({"root": {"task": "SequenceTask", "children": [
        {"task": "WaitTask", "waitTime": 0.99}, {"task": "Probe", "displayName": "a"}]}})");
    tree.pauseWhenDisabled = true;
    Trace(11);
    tree.SetEnabled(false);
    StepSeconds(5);
    tree.SetEnabled(true);
    // Outside the pause 11 + 39 = 50 frames pass without a, and the next one starts it. At 50
    // frames a second, 49 gaps make 0.98, short of 0.99, and 50 gaps make 1.
    EXPECT_EQ(Trace(39), "");
    EXPECT_EQ(Trace(), "a(a.a)");
}

TEST_F(TreeTest, SurvivesBeingStoppedSwappedAndDestroyedFromEveryHook) {
    const std::vector<std::function<void(BehaviourTree&)>> interruptions{
        [](BehaviourTree& tree) { tree.SetEnabled(false); },
        [](BehaviourTree& tree) { tree.Stop(), tree.Start(); },
        [](BehaviourTree& tree) { tree.SetAsset(tree.GetAsset()); },
        [](BehaviourTree& tree) { Destroy(&tree.GetObject()); },
    };
    for (const auto& interrupt : interruptions)
        for (const std::string when : {"a(", "a.", "a)"}) {
            // A Ref, because one of the interruptions destroys the owner while this loop still
            // needs the tree.
            const Ref<BehaviourTree> tree = Plant(twoSteps);
            // With N at 1, a ends within the first frame, so all three hooks are reached in it.
            tree->variables.SetValue("N", 1);
            // done lives inside the stored function and lets the interruption happen once;
            // otherwise a tree that starts again would be interrupted again.
            onHook = [&, done = false](const std::string& hook) mutable {
                if (hook == when && !std::exchange(done, true)) interrupt(*tree);
            };
            std::string seen = Trace();
            // A tree that is stopped and started may already show its restart marks in this frame;
            // they are cut so that one expectation serves all interruptions.
            if (seen.ends_with("a*b*")) seen.resize(seen.size() - 4);
            // Interrupted at its start, a ends without a tick; at the later hooks it ends once,
            // and b never starts.
            EXPECT_EQ(seen, when == "a(" ? "a?b?a(a)" : "a?b?a(a.a)") << when;
            // onHook refers to locals of this pass, so the tree goes before they do.
            Destroy(tree);
            EXPECT_EQ(Trace(), "");
        }
}

TEST_F(TreeTest, AnErrorFailsItsTaskAlone) {
    Plant(twoSteps);
    Plant(R"({"root": {"task": "Probe", "displayName": "c"}})");
    onHook = [](const std::string& hook) { hook == "a." ? throw Error("broken") : void(); };
    // The throw counts as a failure: a still gets its end, the sequence skips b, and the other
    // tree runs on.
    EXPECT_EQ(Trace(), "a?b?a(a.a)c?c(c.c)");
    EXPECT_THAT(TakeErrors(), ElementsAre("task a of Owner: broken"));
}

TEST_F(TreeTest, VariablesOutliveASwapAndBelongToOneCopy) {
    BehaviourTree& tree = Plant(R"({"variables": {"N": {"int": 1}, "M": {"int": 1}}, "root": {"task": "Probe"}})");
    tree.variables.Set("N", 7);
    tree.variables.Set("N", 0.5f);
    tree.variables.SetValue("Absent", 1);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("N is of type int"), HasSubstr("Absent is missing")));

    // N keeps its 7 because its type is the same in both assets; M turns from int to text, so it
    // takes the new value.
    tree.SetAsset(Load(R"({"variables": {"N": {"int": 2}, "M": {"text": "new"}}, "globals": {"G": {"int": 3}},
        "root": {"task": "Probe", "displayName": "a", "ticks": {"global": "G"}}})"));
    Instantiate(tree).variables.Set("N", 8);
    EXPECT_EQ(tree.variables.Get<int>("N"), 7);
    EXPECT_EQ(tree.variables.Get<std::string>("M"), "new");

    Variables::Global().Set("G", 1);
    // Both copies read G at 1 and finish in one tick; at 3, the authored value, they would still
    // be running.
    EXPECT_EQ(Trace(), "a?a(a.a)a?a(a.a)");
}

TEST_F(TreeTest, FaultyAssetsAreRefusedWithTheirPlace) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"root": {"task": "Nothing"}})", "Nothing"},
        {R"({"root": {"task": "Engine.CompositeTask"}})", "cannot be made"},
        {R"({"root": {"task": "Probe", "tikcs": 1}})", "tikcs"},
        {R"({"root": {"task": "Probe", "children": []}})", "takes no children"},
        {R"({"variables": {"N": {"float": 1}}, "root": {"task": "Probe", "ticks": {"variable": "N"}}})", "no int"},
        {R"({"variables": {"N": {"long": 1}}, "root": {"task": "Probe"}})", "one of int"},
    };
    // Assets are checked on loading, so no tree is needed. An empty list of children is refused as
    // well, on a task that takes none.
    for (const auto& [json, fault] : cases) {
        EXPECT_EQ(Load(json), nullptr);
        EXPECT_THAT(TakeErrors(), ElementsAre(testing::AllOf(HasSubstr(".tree.json"), HasSubstr(fault))));
    }
}

}  // namespace
