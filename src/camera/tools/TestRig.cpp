/*
 * At the start, the mode picks one of two routines, and both wait for FindDice before they touch a
 * die. Calibrate runs TrySpin for every spin of the grid; that throws through RockDice, reads the
 * face through checkResult and collects stable spins in diceResult. DescribeDie turns these into
 * Lua text after each die, and the file is written once, after the last.
 */
#include "camera/tools/TestRig.h"

#include "content/store/DataStore.h"
#include "core/util/Util.h"
#include "engine/base/Clock.h"
#include "engine/base/Files.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

using namespace Engine;

namespace {

constexpr Vec3 initPos{-5, 13, -3};
constexpr int calibrationMode = 2, firstSingleMode = 31;
constexpr float screenWidth = 1080;
constexpr const char* noFace = "-";

// The name is what checkResult returns and the key is the field in the Lua table. A face's
// position in the array below is also its slot in diceResult.
struct Face {
    const char* name;
    const char* key;
};

/// In the order in which they are written.
constexpr Face faces[] = {{"金币", "jinbi"}, {"问号", "wenhao"}, {"宝箱", "baoxiang"},
                          {"偷", "gou"},     {"锅", "dun"},      {"炮", "jian"}};

// Picks one recorded throw at random for a die and a wanted face. Its face numbers don't follow
// the order of the array above: 1 is jian, which is the last slot there. It ends by returning the
// table, so it must come last in the file.
constexpr std::string_view lookUpFunction =
    "data.GetDiceTorque = function(diceIndex, result)\n"
    "\t--1炮，2宝箱，3锅，4偷，5金币，6问号\n"
    "\tlocal indexData = data.dice1\n"
    "\tif diceIndex == 1 then\n"
    "\t\tindexData = data.dice1\n"
    "\telseif diceIndex == 2 then\n"
    "\t\tindexData = data.dice2\n"
    "\telseif diceIndex == 3 then\n"
    "\t\tindexData = data.dice3\n"
    "\tend\n"
    "\tmath.randomseed(os.time())\n"
    "\tlocal index = -1\n"
    "\tlocal randomData = nil\n"
    "\tif result == 1 then\n"
    "\t\trandomData = indexData.jian\n"
    "\telseif result == 2 then\n"
    "\t\trandomData = indexData.baoxiang\n"
    "\telseif result == 3 then\n"
    "\t\trandomData = indexData.dun\n"
    "\telseif result == 4 then\n"
    "\t\trandomData = indexData.gou\n"
    "\telseif result == 5 then\n"
    "\t\trandomData = indexData.jinbi\n"
    "\telseif result == 6 then\n"
    "\t\trandomData = indexData.wenhao\n"
    "\tend\n"
    "\tindex = math.random(#randomData)\n"
    "\treturn randomData[index]\n"
    "end\n"
    "return data\n";

/// 0 to 3 within a degree of that many right angles; otherwise 4.
int QuarterOf(float angle) {
    // 359.5 gives 0, 90.4 gives 1 and 45 gives 4. The negated comparison also sends a NaN to 4.
    int quarter = 0;
    while (quarter < 4 && !(std::abs(DeltaAngle(angle, 90.0f * static_cast<float>(quarter))) < 1)) ++quarter;
    return quarter;
}

bool IsOnScreen(const SceneObject& die) {
    const Vec3 point = Require(Camera::Main(), "the main camera").WorldToScreenPoint(die.GetTransform().GetPosition());
    return point.x >= 0 && point.x <= screenWidth && point.y >= 0;
}

}  // namespace

void TestRig::RockDice(SceneObject& die, int index) const {
    die.GetTransform().SetLocalPosition(initPos);
    die.GetTransform().SetLocalRotation({});
    auto& body = die.RequireComponent<Rigidbody>();
    // A kinematic body doesn't respond to forces, so this comes before the spin and the push.
    body.SetKinematic(false);
    body.Spin(index == 1 ? torque1 : index == 2 ? torque2 : torque3);
    body.Push(index == 1 ? force1 : index == 2 ? force2 : force3);
}

std::string TestRig::checkResult(const SceneObject* die) {
    if (!die) return noFace;
    const Vec3 angles = die->GetTransform().GetLocalEulerAngles();
    Log::Info("XXXXXgameObject = {}, angle = {}", die->GetName(), ToString(angles));

    // Rows go by the quarter of x and columns by that of z; y is not looked at. At x = 0 and z =
    // 180 the entry is [0][2], 问号. With x at 90 or 270 the face is settled whatever z is, so those
    // rows have no "-".
    constexpr const char* byXAndZ[5][5] = {{"偷", "锅", "问号", "炮", noFace},
                                           {"宝箱", "宝箱", "宝箱", "宝箱", "宝箱"},
                                           {"问号", "炮", "偷", "锅", noFace},
                                           {"金币", "金币", "金币", "金币", "金币"},
                                           {noFace, noFace, noFace, noFace, noFace}};
    return byXAndZ[QuarterOf(angles.x)][QuarterOf(angles.z)];
}

void TestRig::OnStart() { StartRoutine(mode == calibrationMode ? Calibrate() : ThrowRepeatedly()); }

Routine TestRig::FindDice() {
    // The lookup waits ten seconds, and Require then covers a die that isn't found, with its path
    // as the message.
    co_await Seconds(10);
    constexpr const char* paths[] = {"/MapNode/DiceNode/Prefab_ShaiZi_01", "/MapNode/DiceNode/Prefab_ShaiZi_02",
                                     "/MapNode/DiceNode/Prefab_ShaiZi_03"};
    for (std::size_t i = 0; i < dice.size(); ++i) dice[i] = Require(SceneObject::Find(paths[i]), paths[i]);
}

Routine TestRig::ThrowRepeatedly() {
    co_await FindDice();
    for (int count = 0; count < 1000; ++count) {
        // Mode 32 throws dice[1] with index 2. Any mode outside 31 to 33 that gets here throws
        // nothing and logs "-" each round.
        const bool throws = mode >= firstSingleMode && mode < firstSingleMode + std::ssize(dice);
        const Ref<SceneObject> die = throws ? dice[mode - firstSingleMode] : Ref<SceneObject>();
        if (throws) RockDice(*die, mode - firstSingleMode + 1);
        co_await Seconds(6);
        Log::Info("XXXXXresult = {}", checkResult(die));
    }
}

Routine TestRig::Calibrate() {
    co_await FindDice();
    std::string output = "data = {} \n";
    // A limit of 3 makes 7 * 7 * 7 = 343 spins for each die, each with three waits of 3 seconds.
    // Nothing is saved until all dice are done, so stopping early loses the results.
    const int limit = Clamp(spinLimit, 0, 100);
    for (int index = 1; index <= std::ssize(dice); ++index) {
        diceResult = {};
        for (int i = -limit; i <= limit; ++i)
            for (int j = -limit; j <= limit; ++j)
                for (int k = -limit; k <= limit; ++k)
                    co_await TrySpin(index, {static_cast<float>(i), static_cast<float>(j), static_cast<float>(k)});
        output += DescribeDie(index);
    }
    DataStore::Write(Velmor::Utility::Util::DataPath() + "Test.lua", output += lookUpFunction);
}

Routine TestRig::TrySpin(int index, Vec3 spin) {
    // Applied at every spin, so a changed time scale takes effect with the next one. The spin then
    // goes into the die's torque field because RockDice reads it there, which overwrites the
    // authored value.
    Clock::SetTimeScale(timeScale);
    (index == 1 ? torque1 : index == 2 ? torque2 : torque3) = spin;

    const Ref<SceneObject> die = dice[index - 1];
    std::array<std::string, 3> readings;
    for (std::string& reading : readings) {
        RockDice(*die, index);
        co_await Seconds(3);
        reading = checkResult(die);
    }
    // A spin counts only if three throws agree and the die ends on screen. Three readings of "-"
    // agree too, but match no slot below, so they reach only the log and resultlist.
    if (readings[0] != readings[1] || readings[1] != readings[2] || !IsOnScreen(*die)) co_return;

    // The recorded position is where the third throw came to rest.
    const Vec3 at = die->GetTransform().GetLocalPosition();
    for (std::size_t slot = 0; slot < diceResult.size(); ++slot)
        if (readings[0] == faces[slot].name)
            diceResult[slot] += fmt::format("{{ tor = {{ {}, {}, {} }}, pos = {{ {}, {}, {} }} }},", spin.x, spin.y,
                                            spin.z, at.x, at.y, at.z);

    const std::string result = fmt::format("i = {}, j = {}, k = {}, result = {}", spin.x, spin.y, spin.z, readings[0]);
    Log::Info("XXXXXX, i = {}, j = {}, k = {}, result = {}", spin.x, spin.y, spin.z, readings[0]);
    resultlist += result + ";";
    co_await Seconds(0.5f);
}

// A face without accepted spins still gets its key, with an empty table.
std::string TestRig::DescribeDie(int index) const {
    std::string text = fmt::format("data.dice{} = {{\n", index);
    for (std::size_t slot = 0; slot < diceResult.size(); ++slot)
        text += fmt::format("\t{} = {{{}}}{}\n", faces[slot].key, diceResult[slot],
                            slot + 1 < diceResult.size() ? "," : "");
    return text + "}\n";
}
