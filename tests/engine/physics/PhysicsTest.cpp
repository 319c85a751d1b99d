/*
 * Drops, throws and destroys bodies in a simulated scene and compares what rays, transforms and
 * contact hooks report with values worked out by hand. Objects are spawned from JSON, time passes
 * when a test steps the frames, and a recording component turns the hooks it receives into strings
 * whose order is then checked. Ray queries need no step between a change and the cast, while
 * contacts, triggers and pointer events appear as frames are stepped. Recorded strings pile up
 * until a test empties them, so a test with several phases clears the list between them.
 */
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "support/ScriptTest.h"

using namespace Engine;
using testing::ElementsAre;

namespace {

// Turns hooks into text, so a single ElementsAre can check which hooks came, in what order and
// from which collider. Stays are counted instead of listed because they repeat while a contact
// lasts and would bury the other entries.
struct Witness : Component {
    void OnTriggerEnter(Collider& other) override { seen.push_back("enter " + other.GetName()); }
    void OnTriggerExit(Collider& other) override { seen.push_back("exit " + other.GetName()); }
    void OnCollisionEnter(const Collision& hit) override {
        seen.push_back("hit " + hit.collider.GetName());
        normal = hit.normal;
        // Has to come last: the name and the normal are taken from the hit before the object
        // behind it is destroyed.
        if (destroysOnHit) Destroy(&hit.collider.GetObject());
    }
    void OnCollisionStay(const Collision&) override { ++stays; }
    void OnCollisionExit(const Collision& hit) override { seen.push_back("left " + hit.collider.GetName()); }
    void OnColliderPressed() override { seen.emplace_back("pressed"); }
    void OnColliderDragged() override { seen.emplace_back("dragged"); }
    void OnColliderClicked() override { seen.emplace_back("clicked"); }
    void OnColliderReleased() override { seen.emplace_back("released"); }
    void OnColliderExited() override { seen.emplace_back("exited"); }

    std::vector<std::string> seen;
    Vec3 normal;
    int stays = 0;
    bool destroysOnHit = false;
};

struct PhysicsTest : Support::ScriptTest {
    // One unit thick and centred at -0.5, so its upper face lies at y = 0 and a unit cube at rest
    // on it has its centre at 0.5.
    SceneObject& Floor() {
        return Spawn(R"({"name": "Floor", "position": [0, -0.5, 0], "scale": [60, 1, 60],
                         "components": [{"type": "BoxCollider"}]})");
    }

    SceneObject& Die() {
        return Spawn(R"({"name": "Die", "position": [0, 13, 0],
                         "components": [{"type": "BoxCollider"}, {"type": "Rigidbody", "bounciness": 0.3}]})");
    }

    // Folds a miss into -1, which no hit can have as its distance, so hits and misses are compared
    // in the same way.
    static float DistanceAlong(const Ray& ray) {
        const auto hit = Physics::Raycast(ray);
        return hit ? hit->distance : -1;
    }
};

TEST_F(PhysicsTest, RaysMeetEachShapeExactlyAndIgnoreOneTheyStartIn) {
    struct Case {
        const char* collider;
        float fromAbove, fromSide;
    };
    // At y = 1 with scale (2, 4, 2), turned by 45 degrees. The rays are 0.6 off the axis, and level with the middle.
    for (const Case& shape : {Case{R"("type": "BoxCollider")", 7, 10 - std::sqrt(2.0f) + 0.6f},
                              Case{R"("type": "MeshCollider", "mesh": "builtin:cube")", 7, 10 - std::sqrt(2.0f) + 0.6f},
                              Case{R"("type": "SphereCollider", "radius": 0.25)", 8.2f, 9.2f},
                              Case{R"("type": "CapsuleCollider")", 5.2f, 9.2f}}) {
        SCOPED_TRACE(shape.collider);
        SceneObject& object =
            Spawn(R"({"position": [0, 1, 0], "rotation": [0, 45, 0], "scale": [2, 4, 2], "components": [{)" +
                  std::string(shape.collider) + "}]}");
        EXPECT_NEAR(DistanceAlong({{0.6f, 10, 0}, -Vec3::up}), shape.fromAbove, 1e-5);
        EXPECT_NEAR(DistanceAlong({{0.6f, 1, -10}, Vec3::forward}), shape.fromSide, 1e-5);
        EXPECT_EQ(DistanceAlong({{0, 1, 0}, Vec3::up}), -1);
        EXPECT_EQ(DistanceAlong({{0, 10, 0}, Vec3::up}), -1);
        // The turned box reaches 1.41 along x and z, so this point is inside its axis-aligned
        // bounds but outside the box itself, as 1.3 + 1.3 exceeds 1.41. A test against the bounds
        // alone would report a hit.
        EXPECT_EQ(DistanceAlong({{1.3f, 10, 1.3f}, -Vec3::up}), -1);
        // All shapes stand in the same place, so one left behind would catch the rays meant for
        // the next.
        Destroy(&object);
    }
}

TEST_F(PhysicsTest, RaysSeeEveryChangeAtOnce) {
    SceneObject& parent = Spawn(R"({"children": [{"name": "Box", "components": [{"type": "BoxCollider"}]}]})");
    auto& box = *parent.GetComponentInChildren<BoxCollider>();
    const Ray down({0, 10, 0}, -Vec3::up);
    // Casts straight after the change with no step between. The changes add up, so each distance
    // depends on the lines before it.
    const auto expectAfter = [&](float distance, auto change) {
        change();
        EXPECT_FLOAT_EQ(DistanceAlong(down), distance);
    };
    expectAfter(9.5f, [] {});
    expectAfter(7.5f, [&] { parent.GetTransform().SetPosition({0, 2, 0}); });
    expectAfter(7, [&] { parent.GetTransform().SetLocalScale({1, 2, 1}); });
    // The centre is in local units and the height is doubled, so the box moves up by 2 to y = 4;
    // its top is at 5 and the ray from 10 travels 5.
    expectAfter(5, [&] { box.SetCenter({0, 1, 0}); });
    expectAfter(-1, [&] { box.SetEnabled(false); });
    expectAfter(5, [&] { box.SetEnabled(true); });
    expectAfter(-1, [&] { box.SetSize({NAN, 1, 1}); });
    // A finite size brings the box back after the NaN one. The half height is 1 * 2 = 2 around y =
    // 4, so the top is at 6.
    expectAfter(4, [&] { box.SetSize({1, 2, 1}); });
    expectAfter(-1, [&] { box.GetObject().SetLayer(Layers::ignoreRaycast); });
    // A mask of -1 has every bit set, so the layer the box was just given does not hide it from
    // the second cast; the zero direction is what makes that one find nothing.
    EXPECT_FALSE(Physics::Raycast({{0, NAN, 0}, -Vec3::up}) || Physics::Raycast({{0, 10, 0}, {}}, 99, -1));
}

// Box i has its near face at z = 2 * i - 0.5, and even ones are on layer 8, whose mask is 256.
// Within 401 that leaves the even boxes up to box200 at 399.5, which makes 100 hits. They are
// created from far to near, so the expected near-to-far order cannot come from the order of
// creation. Box1 is a trigger, and rays hit it all the same.
TEST_F(PhysicsTest, ScriptsCastThroughManyCollidersByLayerAndDistance) {
    Lua(R"(
        local Vec3 = Engine.Vec3.New
        for i = 300, 1, -1 do
            local object = Engine.SceneObject.New("box" .. i)
            object.transform.position, object.layer = Vec3(0, 0, 2 * i), 8 + i % 2
            object:AddComponent(Engine.BoxCollider).isTrigger = i == 1
        end
        local ray = Engine.Ray.New(Vec3(0, 0, 0), Vec3(0, 0, 1))
        local hit = Engine.Physics.Raycast(ray)
        equal(hit.object.name, "box1")
        near(hit.point, Vec3(0, 0, 1.5))
        near(hit.normal, Vec3(0, 0, -1))
        equal(Engine.Physics.Raycast(ray, 1.4), nil)
        local hits = Engine.Physics.RaycastAll(ray, 401, 256)
        equal(#hits, 100)
        for i = 1, #hits do equal(hits[i].object.name, "box" .. 2 * i) end
    )");
}

TEST_F(PhysicsTest, ABoxAddedToAModelFitsIt) {
    SceneObject& object = Spawn(R"({"components": [{"type": "MeshRenderer", "mesh": "builtin:quad"}]})");
    // The quad is flat, so the fitted box has no depth, and the ray must still meet it.
    EXPECT_EQ(object.AddComponent<BoxCollider>().GetSize(), (Vec3{1, 1, 0}));
    EXPECT_FLOAT_EQ(DistanceAlong({{0, 0, -3}, Vec3::forward}), 3);
}

TEST_F(PhysicsTest, ADieTumblesReportsContactsAndComesToRest) {
    SceneObject& floor = Floor();
    SceneObject& die = Die();
    auto& body = die.RequireComponent<Rigidbody>();
    auto& witness = die.AddComponent<Witness>();
    const Transform& transform = die.GetTransform();
    body.Push({2, 0, 0});
    body.Spin({3, -2, 3});

    StepSeconds(1);
    // Free fall covers 9.81 / 2 = 4.9 in the first second, well short of the floor. The tolerance
    // leaves room for the error of moving in discrete steps.
    EXPECT_NEAR(transform.GetPosition().y, 13 - 9.81 / 2, 0.15);
    EXPECT_NEAR(transform.GetPosition().x, 2, 0.05);
    EXPECT_GT(Angle(transform.GetRotation(), Quat{}), 30);

    ASSERT_TRUE(StepUntil([&] { return body.IsSleeping(); }, 20));
    EXPECT_NEAR(transform.GetPosition().y, 0.5, 0.02);
    // Bounces may add pairs of hit and left entries, so only the last entry is fixed: a die at
    // rest is still touching.
    EXPECT_EQ(witness.seen.back(), "hit Floor");
    EXPECT_NEAR(witness.normal.y, 1, 0.01);
    EXPECT_EQ(Physics::Raycast({transform.GetPosition() + Vec3::up * 5, -Vec3::up})->collider->GetName(), "Die");

    // The die is asleep by now, and the contact must go on being reported about once a frame.
    witness.stays = 0;
    Step(10);
    EXPECT_NEAR(witness.stays, 10, 1);
    EXPECT_EQ(body.GetAngularVelocity(), Vec3::zero);

    Destroy(&floor);
    // The exit is due inside Destroy itself, as no step comes before this check. The sleeping die
    // must also wake, or it would hang where the floor was.
    EXPECT_EQ(witness.seen.back(), "left Floor");
    StepSeconds(1);
    EXPECT_LT(transform.GetPosition().y, -3);
}

TEST_F(PhysicsTest, AKinematicBodyStandsStillUntilItIsThrownAgain) {
    Floor();
    SceneObject& die = Die();
    auto& body = die.RequireComponent<Rigidbody>();
    Step(10);
    body.SetKinematic(true);
    // Must leave no trace: the position stays exactly as set, and once the body is dynamic again
    // it falls straight down at x = 3 instead of drifting off.
    body.Push({5, 0, 0});
    die.GetTransform().SetPosition({3, 4, 0});
    Step(10);
    EXPECT_EQ(die.GetTransform().GetPosition(), (Vec3{3, 4, 0}));

    body.SetKinematic(false);
    ASSERT_TRUE(StepUntil([&] { return body.IsSleeping(); }, 20));
    EXPECT_LT(Distance(die.GetTransform().GetPosition(), {3, 0.5f, 0}), 0.1);

    // The body is asleep here, so setting the position has to wake it for the fall to happen.
    die.GetTransform().SetPosition({-3, 4, 0});
    StepSeconds(5);
    EXPECT_LT(Distance(die.GetTransform().GetPosition(), {-3, 0.5f, 0}), 0.1);
    EXPECT_RAISES(body.Push({NAN, 0, 0}), "cannot move");
}

TEST_F(PhysicsTest, AContactHookMayDestroyTheOtherSide) {
    auto& witness = Floor().AddComponent<Witness>();
    witness.destroysOnHit = true;
    const Ref<SceneObject> die = Die();
    StepSeconds(3);
    EXPECT_FALSE(die);
    // The exit is reported although the die was destroyed from within the enter hook, so enter and
    // exit stay paired.
    EXPECT_THAT(witness.seen, ElementsAre("hit Die", "left Die"));
}

TEST_F(PhysicsTest, ATriggerStopsNothingAndReportsEachVisitOnce) {
    auto& witness = Spawn(R"({"components": [{"type": "BoxCollider", "isTrigger": true, "size": [4, 4, 4]}]})")
                        .AddComponent<Witness>();
    // Overlaps the trigger, which reaches to x = 2, but neither of the two has a Rigidbody, so no
    // visit is reported.
    Spawn(R"({"name": "Wall", "components": [{"type": "BoxCollider"}], "position": [2, 0, 0]})");
    Die();
    StepSeconds(3);
    EXPECT_THAT(std::exchange(witness.seen, {}), ElementsAre("enter Die", "exit Die"));

    // The body is on the parent and the collider on the child; the hooks name the collider's
    // object, Legs. Deactivating the parent counts as leaving.
    SceneObject& walker = Spawn(R"({"components": [{"type": "Rigidbody", "isKinematic": true}],
                                    "children": [{"name": "Legs", "components": [{"type": "CapsuleCollider"}]}]})");
    Step(5);
    walker.SetActive(false);
    Step(5);
    EXPECT_THAT(witness.seen, ElementsAre("enter Legs", "exit Legs"));
}

TEST_F(PhysicsTest, ThePointerReachesAColliderThroughTheCameraUnlessCovered) {
    Spawn(R"({"position": [0, 0, -10], "components": [{"type": "Camera"}]})");
    auto& witness = Spawn(R"({"components": [{"type": "SphereCollider"}]})").AddComponent<Witness>();
    bool covered = false;
    // Reads the variable by reference, so setting it later covers the pointer without another
    // registration.
    Physics::AddPointerCover([&](Vec2) { return covered; });
    const auto play = [&] {
        EXPECT_TRUE(StepUntil(Inject::IsDone));
        return std::exchange(witness.seen, {});
    };
    const Vec2 middle{540, 960};

    Inject::Tap(middle);
    EXPECT_THAT(play(), ElementsAre("pressed", "clicked", "released"));
    // The pointer leaves the sphere while held down, so exited takes the place of clicked; the
    // release still reaches the collider that was pressed.
    Inject::Drag(middle, {0, 0}, 1);
    EXPECT_THAT(play(), ElementsAre("pressed", "dragged", "exited", "released"));
    covered = true;
    Inject::Tap(middle);
    EXPECT_THAT(play(), ElementsAre());
}

}  // namespace
