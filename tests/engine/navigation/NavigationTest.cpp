/*
 * Builds a small room with a navigation surface, then samples points on it and sends agents across
 * it. Put creates a body at a place, SetDestination gives it an errand, and the stepped frames
 * move it, so positions are read back from the transform. The expected distances follow from the
 * room's measures: the top of the floor is at height 0 and its edges are at 10 in x and z.
 */
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavSurface.h"
#include "engine/navigation/Navigation.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

struct NavigationTest : Support::EngineTest {
    /// A floor of 20 by 20, with a wall across its middle, a lawn in one corner, and a drawn platform beside it.
    NavigationTest() {
        // Named before the room is spawned, since the scene refers to the area by this name.
        Navigation::SetAreaName(3, "Lawn");
        // The wall covers x from -3 to 3 and z from -1 to 1, up to height 3. The lawn covers 6 to
        // 10 in x and z, level with the floor. The platform spans x from 13 to 17 with its top at
        // 1, and a gap of 3 parts it from the floor. It has a mesh but no collider.
        room = Spawn(R"({"name": "Room", "components": [{"type": "NavSurface"}], "children": [
            {"position": [0, 1.5, 0], "components": [
                {"type": "BoxCollider", "size": [6, 3, 2]}, {"type": "NavArea", "area": "Not Walkable"}]},
            {"position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "size": [20, 1, 20]}]},
            {"position": [8, -0.5, 8], "components": [
                {"type": "BoxCollider", "size": [4, 1, 4]}, {"type": "NavArea", "area": "Lawn"}]},
            {"position": [15, 0.5, 0], "scale": [4, 1, 4], "components": [
                {"type": "MeshRenderer", "mesh": "builtin:cube"}]}]})");
    }

    template <class T = NavAgent>
    static T& Put(Vec3 position) {
        SceneObject& object = SceneObject::Create("Body");
        // The object is placed before the component is added, so an agent starts out on the mesh
        // at its real position and not at the origin.
        object.GetTransform().SetPosition(position);
        return object.AddComponent<T>();
    }

    static Vec3 At(const Component& body) { return body.GetTransform().GetPosition(); }

    Ref<SceneObject> room;
};

TEST_F(NavigationTest, SamplesByRadiusAndArea) {
    EXPECT_LT(Distance(Navigation::Sample({5, 0.5f, 5}, 1).value(), {5, 0, 5}), 0.001f);
    EXPECT_NEAR(Navigation::Sample({15, 1.5f, 0}, 1).value().y, 1, 0.001f);
    // The floor is 1.5 below the point and the radius is 1.
    EXPECT_FALSE(Navigation::Sample({5, 1.5f, 5}, 1));
    EXPECT_FALSE(Navigation::Sample({0, 0, 0}, 1)) << "inside the wall";
    EXPECT_FALSE(Navigation::Sample({0, 3, 0}, 1)) << "on the wall";
    EXPECT_FALSE(Navigation::Sample({NAN, 0, 0}, 1));
    EXPECT_TRUE(Navigation::Sample({9000, 0, 0}, INFINITY));

    // Areas are given as a mask with one bit for each area index.
    const int lawn = 1 << Navigation::FindArea("Lawn");
    // The lawn begins at x = 6, which is 2 away: out of reach for radius 1, within reach for 3.
    EXPECT_FALSE(Navigation::Sample({4, 0, 8}, 1, lawn));
    EXPECT_NEAR(Navigation::Sample({4, 0, 8}, 3, lawn).value().x, 6, 0.2f);

    room->SetActive(false);
    EXPECT_FALSE(Navigation::Sample({5, 0, 5}, 1));
}

TEST_F(NavigationTest, AgentsCrossRoundAWallAnObstacleAndEachOther) {
    // The first line runs through the wall, the second through the obstacle at (-4, 0, -7), and
    // the third is open floor and lawn. Two agents swap ends on each, so they also meet head-on.
    const std::pair<Vec3, Vec3> errands[] = {
        {{0, 0, -5}, {0, 0, 5}}, {{-8, 0, -7}, {8, 0, -7}}, {{-8, 0, 9}, {8, 0, 9}}};
    const NavObstacle& obstacle = Put<NavObstacle>({-4, 0, -7});
    for (const auto& [from, to] : errands) {
        NavAgent &one = Put(from), &other = Put(to);
        ASSERT_TRUE(one.SetDestination(to) && other.SetDestination(from));
        EXPECT_TRUE(one.IsPathPending());
        float closest = INFINITY;
        EXPECT_TRUE(StepUntil(
            [&] {
                // The wall's own footprint, checked in every frame, since an agent that cut
                // through it could still arrive in time.
                EXPECT_FALSE(std::abs(At(one).x) < 3 && std::abs(At(one).z) < 1);
                // Keeps the smallest distance of the whole walk, not just the one at the end.
                closest = std::min({closest, Distance(At(one), At(other)), Distance(At(one), At(obstacle))});
                return !one.HasPath() && !other.HasPath();
            },
            10));
        EXPECT_GT(closest, 0.4f);
        EXPECT_LT(Distance(At(one), to), 0.01f);
        EXPECT_LT(Distance(At(other), from), 0.01f);
    }
}

TEST_F(NavigationTest, ABlockedAgentStandsExactlyStillUntilTheWayIsFree) {
    NavAgent& agent = Put({-5, 0, 5});
    // Stands on the destination itself, so there is no way round it.
    NavObstacle& obstacle = Put<NavObstacle>({0, 0, 5});
    agent.SetDestination({0, 0, 5});
    StepSeconds(4);
    const Vec3 waiting = At(agent);
    StepSeconds(3);
    // Compared exactly: an agent that jitters or creeps while it waits would fail.
    EXPECT_EQ(At(agent), waiting);
    EXPECT_NEAR(agent.GetRemainingDistance(), 0.6f, 0.15f);

    obstacle.SetEnabled(false);
    StepSeconds(1);
    EXPECT_LT(Distance(At(agent), {0, 0, 5}), 0.01f);
}

TEST_F(NavigationTest, TheMoreImportantAgentKeepsItsLine) {
    // The servant stands 0.1 beside the lord's line, which settles the side it steps to. It has no
    // errand of its own and must still make way.
    NavAgent &lord = Put({-5, 0, 5}), &servant = Put({0, 0, 5.1f});
    lord.SetAvoidancePriority(1);
    lord.SetDestination({5, 0, 5});
    ASSERT_TRUE(StepUntil([&] {
        EXPECT_NEAR(At(lord).z, 5, 0.001f);
        return !lord.HasPath();
    }));
    EXPECT_GT(At(servant).z, 5.3f);
}

TEST_F(NavigationTest, FollowsATeleportAndARebuildAndLetsGoWhenDisabled) {
    NavAgent& agent = Put({-5, 0, 5});
    agent.GetObject().AddComponent<NavObstacle>();  // Its own is not in its way.
    agent.SetDestination({5, 0, -5});
    Step(5);
    agent.GetTransform().SetPosition({8, 0, -5});
    Step(2);
    // The errand survives the jump, and the rest is measured from the new place: from x = 8 to 5
    // is 3.
    EXPECT_NEAR(agent.GetRemainingDistance(), 3, 0.1f);
    // Rebuilt while the agent is on its way, which must not lose its destination.
    room->GetComponent<NavSurface>()->Build();
    for (float x = -9; x < 9; x += 0.25f) Put({x, 0, 8});  // The crowd has to grow.
    StepSeconds(2);
    EXPECT_LT(Distance(At(agent), {5, 0, -5}), 0.01f);

    // The platform cannot be reached across the gap, so the agent walks to the floor's edge near x
    // = 10, stops there and gives up its path.
    agent.SetDestination({15, 1, 0});
    StepSeconds(5);
    EXPECT_FALSE(agent.HasPath());
    EXPECT_NEAR(At(agent).x, 9.6f, 0.3f) << "as near as a path leads";

    agent.SetDestination({0, 0, 5});
    // While disabled, the agent must neither carry on with its errand nor pull the body back.
    // Enabling it at x = 50, far from any mesh, leaves the body there, and a new destination is
    // refused.
    agent.SetEnabled(false);
    agent.GetTransform().SetPosition({50, 0, 0});
    Step(5);
    agent.SetEnabled(true);
    Step(5);
    EXPECT_EQ(At(agent), (Vec3{50, 0, 0}));
    EXPECT_FALSE(agent.IsOnMesh() || agent.SetDestination({0, 0, 5}));
}

}  // namespace
