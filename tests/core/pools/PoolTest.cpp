/*
 * Tests the two kinds of pool behind one manager: named pools that clone a prefab up to a limit,
 * and typed pools that only hand out what was released into them. The fixture provides the game's
 * own manager and a prefab, and the tests follow objects through Get and Release.
 */
#include "core/config/AppConst.h"
#include "core/pools/ObjectManager.h"
#include "engine/scene/SceneObject.h"
#include "support/game/GameTest.h"

using namespace Engine;
using testing::ElementsAre;
using testing::StartsWith;

namespace {

class PoolTest : public Support::GameTest {
protected:
    Velmor::Manager::ObjectManager& pools = *BaseBehaviour::objMgr();
    SceneObject& prefab = SceneObject::Create("prefab");
};

struct Bullet {};

}  // namespace

namespace Elsewhere {
// Shares its bare name with the other Bullet. Exist finds a pool by that name alone, while GetPool
// also compares the type and returns null.
struct Bullet {};
}  // namespace Elsewhere

TEST_F(PoolTest, APoolLendsWhatIsParkedThenGrowsAsFarAsItMay) {
    // Starts with one object and may grow to two, so the second Get makes a new one and logs the
    // growth.
    pools.CreatePool("Coin", 1, 2, prefab, false);
    SceneObject* parked = pools.Get("Coin");
    EXPECT_EQ(parked->GetTransform().GetParent(), &SceneObject::Find("/MainGame/ObjectPool")->GetTransform());
    EXPECT_FALSE(parked->IsActiveSelf());
    EXPECT_EQ(pools.Get("Coin")->GetName(), "Coin");
    EXPECT_THAT(Lines(), ElementsAre("Growing pool Coin. New size: 2"));

    pools.Release(parked);
    // The second release must not park the object twice. Nor does a release while the application
    // is exiting park it, so the last Get finds nothing and the limit of two forbids growing.
    pools.Release(parked);
    EXPECT_EQ(pools.Get("Coin"), parked);
    AppConst::AppState = AppState::Exiting;
    pools.Release(parked);
    EXPECT_EQ(pools.Get("Coin"), nullptr);
    EXPECT_THAT(TakeErrors(), ElementsAre("No object available & cannot grow pool: Coin"));
}

TEST_F(PoolTest, ObjectsDestroyedWhileParkedAreNotLent) {
    pools.CreatePool("Coin", 2, 2, prefab, false);
    // The parked objects go down with their parent. Both places of the pool are then held by dead
    // objects, and Get must still deliver a live one.
    Destroy(SceneObject::Find("ObjectPool"));
    Step();
    EXPECT_TRUE(pools.Get("Coin")->IsAlive());
}

TEST_F(PoolTest, ATypedPoolHoldsEachElementOnce) {
    int releases = 0;
    pools.CreatePool<Bullet>(nullptr, [&](const auto&) { ++releases; });
    EXPECT_TRUE(pools.Exist<Elsewhere::Bullet>());
    EXPECT_EQ(pools.GetPool<Elsewhere::Bullet>(), nullptr);

    const auto first = std::make_shared<Bullet>(), second = std::make_shared<Bullet>();
    // The repeated element is refused with an error and without the release callback, hence two
    // releases. The elements come back last in, first out, and an empty typed pool raises instead
    // of creating one.
    for (const auto& bullet : {first, second, first}) pools.Release(bullet);
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("Internal error.")));
    EXPECT_EQ(releases, 2);
    EXPECT_EQ(pools.Get<Bullet>(), second);
    EXPECT_EQ(pools.Get<Bullet>(), first);
    EXPECT_RAISES(pools.Get<Bullet>(), "empty");
}
