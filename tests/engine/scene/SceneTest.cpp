/*
 * Exercises the lifecycle of scene objects: hook order, destruction from within a hook, parenting,
 * lookup, copying, loading from JSON and delayed calls. A component logs each of its hooks to a
 * trace shared by the whole program and can run a callback from inside them. The fixture registers
 * that component, so JSON can create it and fill its fields. Reading the trace empties it, which
 * lets a test check one phase at a time. Counts of live objects show that destroyed or half-loaded
 * content is really gone.
 */
#include "engine/assets/FolderStore.h"
#include "engine/assets/SceneAsset.h"
#include "engine/assets/TextAsset.h"
#include "engine/scene/Scene.h"
#include "engine/types/Describer.h"
#include "support/EngineTest.h"

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

std::vector<std::string> trace;

class Probe : public Component {
public:
    Ref<Probe> partner;
    Ref<TextAsset> notes;
    std::vector<Vec3> points;
    std::function<void(std::string_view hook)> onHook;

private:
    void Note(const char* hook) {
        // Written before the callback runs, since the callback may destroy this very object, and
        // the name is needed while it exists.
        trace.push_back(GetName() + " " + hook);
        if (onHook) onHook(hook);
    }

    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnFrame() override { Note("frame"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};

// Adds nothing; being a type of its own is enough to make it a replacement for the plain
// transform.
class WideTransform : public Transform {};

class SceneTest : public Support::EngineTest {
protected:
    SceneTest() {
        // JSON refers to the component and its fields by these names. The callback is not
        // registered, so it can only be set from code.
        Types()
            .Component<Probe>("Probe")
            .Field<&Probe::partner>("partner", Authored)
            .Field<&Probe::notes>("notes", Authored)
            .Field<&Probe::points>("points", Authored);
    }

    static std::vector<std::string> TakeTrace() { return std::exchange(trace, {}); }
};

}  // namespace

TEST_F(SceneTest, HooksFollowActivity) {
    SceneObject& parent = SceneObject::Create("parent");
    parent.SetActive(false);
    const Ref<Probe> probe = SceneObject::Create("a", &parent.GetTransform()).AddComponent<Probe>();
    Step();
    EXPECT_THAT(TakeTrace(), ElementsAre());

    parent.SetActive(true);
    // Both hooks come inside SetActive, before any step. Start waits for the first frame in which
    // the component runs, so toggling it beforehand does not bring it forward or repeat it.
    EXPECT_THAT(TakeTrace(), ElementsAre("a create", "a enable"));
    probe->SetEnabled(false);
    probe->SetEnabled(true);
    Step(2);
    EXPECT_THAT(TakeTrace(), ElementsAre("a disable", "a enable", "a start", "a frame", "a frame"));

    Destroy(&parent);
    Step();
    EXPECT_THAT(TakeTrace(), ElementsAre("a disable", "a destroy"));
    // The reference turns false once its target is destroyed, and using it then raises an error
    // that names the type.
    EXPECT_FALSE(probe);
    EXPECT_RAISES(probe->GetName(), "Probe has been destroyed");
}

TEST_F(SceneTest, AnyHookMayDestroyWhatIsCallingIt) {
    for (const std::string fatal : {"create", "enable", "start", "frame", "disable", "destroy"}) {
        const std::size_t before = LiveObjectCount();
        const Ref<SceneObject> root = SceneObject::Create("root");
        // Keeps the hooks from running during setup; otherwise create would fire inside
        // AddComponent, before the callback is assigned.
        root->SetActive(false);
        const Ref<SceneObject> child = SceneObject::Create("child", &root->GetTransform());
        child->AddComponent<Probe>().onHook = [=](std::string_view hook) {
            if (hook == fatal) Destroy(root);
        };
        // A second probe without a callback shows that the destruction also reaches components
        // whose own hooks are not the cause.
        child->AddComponent<Probe>();
        root->SetActive(true);
        Step();
        // For disable and destroy this is what sets off the fatal hook. In the other cases the
        // child has already gone with the root, and the call must do nothing.
        Destroy(child);
        Step();
        EXPECT_FALSE(root) << fatal;
        EXPECT_EQ(LiveObjectCount(), before) << fatal;
        const auto hooks = TakeTrace();
        // The two probes need not both have been created when the destruction strikes, so the
        // counts are compared with each other: whatever got create gets destroy as well.
        EXPECT_EQ(std::count(hooks.begin(), hooks.end(), "child create"),
                  std::count(hooks.begin(), hooks.end(), "child destroy"));
    }
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPoseAndRefusesCycles) {
    Transform& parent = Spawn(R"({"position": [1, 0, 0], "rotation": [0, 90, 0], "scale": [2, 2, 2]})").GetTransform();
    Transform& child = Spawn(R"({"position": [5, 0, 0], "rotation": [30, 200, -10]})").GetTransform();
    child.SetParent(&parent);
    // The child is 4 units along world x from the parent. The turn of 90 degrees makes that the
    // parent's local z, and the scale of 2 halves it to 2.
    EXPECT_LT(Distance(child.GetLocalPosition(), {0, 0, 2}), 1e-5);
    EXPECT_LT(Distance(child.GetEulerAngles(), {30, 200, 350}), 1e-3);
    EXPECT_LT(Distance(child.GetWorldScale(), Vec3::one), 1e-5);
    parent.SetPosition({0, 1, 0});
    // The offset of 4 along x is kept, so it lands at (0, 1, 0) + (4, 0, 0).
    EXPECT_LT(Distance(child.GetPosition(), {4, 1, 0}), 1e-5);

    // Each of these three calls is refused with a logged error instead of an exception and leaves
    // the state as it was.
    parent.SetParent(&child);
    child.SetPosition({NAN, 0, 0});
    child.GetObject().SetLayer(-1);
    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("cannot become a child"), HasSubstr("not finite"), HasSubstr("layer")));
    EXPECT_EQ(parent.GetParent(), nullptr);
}

TEST_F(SceneTest, FindingSurvivesRenamesRemovalsAndNamesakesAmongManySiblings) {
    Transform& root = SceneObject::Create("root").GetTransform();
    // The names repeat after 30, so "3" belongs to the children at index 3 and 33, and the earlier
    // one wins a search.
    for (int i = 0; i < 40; ++i) SceneObject::Create(std::to_string(i % 30), &root);
    SceneObject& first = root.Find("3")->GetObject();
    SceneObject& second = root.GetChild(33).GetObject();

    first.SetActive(false);
    EXPECT_EQ(root.Find("3"), &first.GetTransform());
    // A search from the scene skips the inactive first child and finds its namesake, while the one
    // above, from a transform, still returns the inactive child.
    EXPECT_EQ(SceneObject::Find("/root/3"), &second);
    Destroy(&first);
    EXPECT_EQ(root.Find("3"), &second.GetTransform());
    second.SetName("renamed");
    EXPECT_EQ(root.Find("3"), nullptr);
    EXPECT_EQ(SceneObject::Find("renamed"), &second);
    EXPECT_EQ(SceneObject::Find("/renamed"), nullptr);
    // It was at 33 and moved up by one when the first child was destroyed.
    EXPECT_EQ(second.GetTransform().GetSiblingIndex(), 32);
}

TEST_F(SceneTest, ADerivedTransformTakesThePlaceOfThePlainOne) {
    SceneObject& root =
        Spawn(R"({"children": [{"name": "a", "position": [0, 1, 0], "children": [{"name": "b"}]}, {}]})");
    Transform& wide = root.GetTransform().Find("a")->GetObject().AddComponent<WideTransform>();
    Step();
    EXPECT_EQ(&root.GetTransform().GetChild(0), &wide);
    // The child b must hang under the new transform, which has taken over the position (0, 1, 0);
    // otherwise it would not be found at this path and height.
    EXPECT_EQ(root.GetTransform().Find("a/b")->GetPosition(), Vec3::up);
}

TEST_F(SceneTest, ACopyRefersToItsOwnPartsAndSharesAssets) {
    WriteFile("content/notes.txt", "hello");
    SceneObject& source = Spawn(R"({"name": "a",
        "components": [{"type": "Probe", "partner": "#b", "notes": "notes.txt", "points": [[1, 2, 3]]}],
        "children": [{"name": "b", "components": [{"type": "Probe", "partner": "#", "enabled": false}]}]})");
    // Given a component, this copies its whole object with the children and returns the matching
    // component of the copy. References within the tree, such as "#b" and "#" for the root, must
    // then lead to the copied parts and not back to the source.
    Probe& copy = Instantiate(*source.GetComponent<Probe>());
    EXPECT_EQ(copy.GetName(), "a(Clone)");
    EXPECT_EQ(copy.partner->GetTransform().GetParent(), &copy.GetTransform());
    EXPECT_EQ(copy.partner->partner, &copy);
    EXPECT_FALSE(copy.partner->IsEnabled());
    EXPECT_EQ(copy.notes->bytes, "hello");
    EXPECT_THAT(copy.points, ElementsAre(Vec3{1, 2, 3}));
}

TEST_F(SceneTest, FaultyContentNamesItsPlaceAndLeavesNothingBehind) {
    // The misspelt names are the faults under test, and the expected messages repeat them, so
    // correcting them would let the content load.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"components": [{"type": "Porbe"}]})", "$.components[0].type: unknown type \"Porbe\""},
        {R"({"children": [{"components": [{"type": "Probe", "pionts": []}]}]})", "[0].pionts: Probe has no such field"},
        {R"({"components": [{"type": "Probe", "partner": "#nobody"}]})", "\"#nobody\" refers to no Probe"},
        {R"({"template": "bad.template.json"})", "refers to itself"},
        {R"({"position": [1, 2]})", "$.position: an array of 3 numbers expected"},
        {R"({"name": )", "parse error at line 1"},
    };
    for (const auto& [json, fault] : cases) {
        // Reuses one file name, so a failed load must not be remembered: the next case has to be
        // read afresh. The name also matters to the template case, which refers to itself by it.
        WriteFile("content/bad.template.json", json);
        EXPECT_EQ(Content().Load("bad.template.json", TypeOf<SceneObject>()), nullptr);
        EXPECT_THAT(TakeErrors(), ElementsAre(testing::AllOf(HasSubstr("bad.template.json"), HasSubstr(fault))));
        // Objects built before the fault was met must be destroyed too, or the count would stay
        // above zero.
        EXPECT_EQ(LiveObjectCount(), 0u) << json;
    }
}

TEST_F(SceneTest, UnloadingASceneSparesWhatIsKept) {
    WriteFile("content/town.scene.json", R"({"children": [{"name": "kept", "tag": "Host"}, {"name": "house"}]})");
    static_cast<SceneAsset*>(Content().Load("town.scene.json", TypeOf<SceneAsset>()))->Open();
    // Has to come before the scene's objects are destroyed, as it takes this one out of their
    // number; house, which is not kept, goes.
    SceneObject::FindWithTag("Host")->KeepAcrossScenes();
    Scene::DestroyObjectsOf("town");
    EXPECT_THAT(Scene::Roots(), ElementsAre(SceneObject::Find("kept")));
}

TEST_F(SceneTest, DelayedCallsFireWhileInactiveButNotAfterDestruction) {
    Probe& probe = SceneObject::Create("a").AddComponent<Probe>();
    int calls = 0;
    probe.CallRepeatedly(0.1f, 0.2f, [&] { ++calls; });
    probe.GetObject().SetActive(false);
    DestroyLater(&probe, 0.5f);
    StepSeconds(2);
    // Calls fall at 0.1, 0.3 and 0.5 seconds. The last is due together with the destruction and
    // still comes through, while the one at 0.7 finds the probe gone.
    EXPECT_EQ(calls, 3);
}
