/*
 * Checks a dice rig and a messaging component in a simulated game. The rig is first asked directly
 * for a die's face, then run as a component on three physical dice until it has written a Lua
 * module, which the test's own Lua state loads back. The messaging component is driven by calling
 * its event methods by hand, with the captured lines and errors as evidence.
 */
#include "camera/tools/TestDemo.h"
#include "camera/tools/TestRig.h"
#include "core/util/Util.h"
#include "engine/base/Files.h"
#include "engine/physics/BoxCollider.h"
#include "support/game/GameTest.h"

using namespace Engine;
using testing::ElementsAre;

class DeveloperToolTest : public Support::GameTest {};

TEST_F(DeveloperToolTest, AFaceIsReadOnlyFromADieThatLiesFlat) {
    SceneObject& die = SceneObject::Create("die");
    // Yaw does not matter and half a degree of tilt is forgiven, but 2 or 3 degrees already give
    // "-": 88 is not taken for 90.
    const std::pair<Vec3, const char*> cases[] = {{{0, 33, -0.5f}, "偷"}, {{0, 0, 90}, "锅"},     {{180, 0, 0}, "问号"},
                                                  {{180, 0, 90}, "炮"},   {{90, 10, 45}, "宝箱"}, {{270, 0, 0}, "金币"},
                                                  {{0, 0, 88}, "-"},      {{3, 0, 0}, "-"}};
    for (const auto& [angles, face] : cases) {
        die.GetTransform().SetLocalEulerAngles(angles);
        EXPECT_EQ(TestRig::checkResult(&die), face) << ToString(angles);
    }
}

TEST_F(DeveloperToolTest, AShortCalibrationWritesAModuleThatLuaLoads) {
    Spawn(
        R"({"tag": "MainCamera", "position": [0, 80, 0], "rotation": [90, 0, 0], "components": [{"type": "Camera"}]})");
    // The floor's top lies at 9 + 0.5, so a unit die comes to rest with its centre at 10, the
    // height the module has to report.
    Spawn(R"({"position": [0, 9, 0], "scale": [100, 1, 100], "components": [{"type": "BoxCollider"}]})");
    Transform& tray = SceneObject::Create("DiceNode", &SceneObject::Create("MapNode").GetTransform()).GetTransform();
    for (int n = 1; n <= 3; ++n)
        Spawn(
            fmt::format(
                R"({{"name": "Prefab_ShaiZi_0{0}", "position": [{0}0, 10, 30], "components": [{{"type": "BoxCollider"}}, {{"type": "Rigidbody"}}]}})",
                n),
            &tray);
    Spawn(
        R"({"components": [{"type": "TestRig", "mode": 2, "spinLimit": 0, "force1": [0, 0, 0.2], "force2": [2, 0, 0], "force3": [-2, 0, 0]}]})");

    const std::string file = Velmor::Utility::Util::DataPath() + "Test.lua";
    ASSERT_TRUE(StepUntil([&] { return Files::Exists(file); }));
    SetGlobal("file", file);
    Lua(R"lua(
        local throw = dofile(file).GetDiceTorque(1, 4)
        equal(table.concat(throw.tor), "000"); near(throw.pos[2], 10, 0.1)
        equal(#data.dice3.jinbi, 0)
    )lua");
}

TEST_F(DeveloperToolTest, MessagesReachOnlyThoseWhoListen) {
    TestDemo presser, other;
    presser.Start();
    other.Start();
    presser.StartButtonPressed();
    EXPECT_THAT(Lines(), ElementsAre("StartGame called in"));

    auto& coin = SceneObject::Create("coin").AddComponent<BoxCollider>();
    // Of the two triggers, only the one between OnEnable and OnDisable is reported, hence a single
    // "coin".
    other.OnEnable();
    presser.OnTriggerEnter(coin);
    other.OnDisable();
    presser.OnTriggerEnter(coin);
    EXPECT_THAT(TakeErrors(), ElementsAre("coin"));
}
