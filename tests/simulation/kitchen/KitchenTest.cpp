/*
 * Loads a kitchen configuration through the Lua `kitchen` manager and checks what its getters
 * answer, what they raise, and how a failed or repeated load behaves. The fixture hands one JSON
 * text to Lua as `document`, and the cases that use the manager load a text under an id before
 * they ask for values. Two cases go round the manager: one turns the parsed document back into
 * JSON text, the other reads JSON files into Lua tables.
 */
#include "engine/base/Base64.h"
#include "simulation/kitchen/KitchenManager.h"
#include "support/game/GameTest.h"

using namespace QuickType;
using testing::HasSubstr;

namespace {

// The cases below depend on the odd values: a number written as text ("30"), fractions where whole
// numbers are read (4.9 gives 4, 6.9 gives 6), 1e30, which fits no int, null list entries, Pos
// lists that are too short, two chairs of type 2, and a lower-case npcactionunlockcfg key that
// must still be found.
constexpr const char* document = R"({
    "$type": "ignored",
    "NpcChefCfg": [{"type": 2, "BeginPos": [1, 2, 3]}, null],
    "DiceNodeCfg": {"Pos": [0, 1, 2, 0.75, "30"], "DiceMat": ""},
    "AttackCfg": {"PosCfg": {"1": {"Pos": [0.1, 2, -3], "UnlockLevel": 4.9}, "2": {"Pos": [1], "UnlockLevel": 1e30}}},
    "BuildFixCfg": {"PosCfg": {"roof": {"Pos": [7, 8, 9]}}},
    "CameraCfg": {"BaseCfg": {"2": {"Pos": [0, 9, 0]}}, "ZoomCfg": {"NearestY": 5, "FarestY": 40.5}},
    "LightCfg": {"Dark": {"Pos": [1, 1, 1]}, "Bright": {"Pos": [2, 2, 2]}},
    "AerobatCfg": {"IsExist": true, "DoorCfg_ps": "flies", "AerobatCfg_ps": "ignored"},
    "DoorCfg": {"DoorCfg_ps": null},
    "CarCfg": {"IsExist": true},
    "KitchenNpcCustomerCfg": {"bHadRandomCustomer": true, "AppearTime": [5, 10.5], "AppearPos": [4, 5, 6],
        "EatFoodCfg": {"EatFoodChairCount": 6.9, "ComeDownChair": [null],
            "GoInChair": [{"EatFoodPosType": 1}, {"EatFoodPosType": 2, "Pos": [2]}, {"EatFoodPosType": 2}]}},
    "CookFoodCfg": {"OrderCookEffectCfg": [{"actionType": 101, "position": [3]}], "IdleCookEffectCfg": []},
    "npcactionunlockcfg": {"114": 3}
})";

struct KitchenTest : Support::GameTest {
    KitchenTest() {
        SetGlobal("document", std::string(document));
        Lua("kitchen = BaseBehaviour.kitchenManager");
    }
};

// Lua positions start at 1, so getzoom answers the fourth number of DiceNodeCfg.Pos, 0.75, and
// getrotate the fifth. The chef count is 2 because the null entry counts too. Of the two chairs of
// type 2 the first answers, the one with a Pos. An action that is not listed has level 0 instead
// of raising.
TEST_F(KitchenTest, AnswersTheScriptsFromTheDocument) {
    Lua(R"(
        kitchen:LoadKitchenCfg(3, document)
        equal(kitchen:GetKitchenNpcCount(), 2)
        equal(kitchen:GetNpcChefCfg(1).Type, 2)
        equal(kitchen:GetNpcChefCfg(1).NpcChefCfgPs, nil)
        equal(kitchen:GetDiceNodeCfg().DiceMat, "")
        equal(kitchen:getzoom(), 0.75)
        equal(kitchen:getrotate(), 30)
        near(kitchen:GetAttackPointPos(1), Engine.Vec3.New(0.1, 2, -3))
        equal(kitchen:GetAttackPointUnlockLevel(1), 4)
        equal(kitchen:GetBuildFixCfg("roof").Pos[3], 9)
        assert(kitchen:GetCameraBaseCfg(2) and not kitchen:GetCameraBaseCfg(1))
        equal(kitchen:GetCameraZoomFarest(), 40.5)
        equal(kitchen:GetPassLevelBrightLightCfg().Pos[1], 2)
        equal(kitchen:GetAerobatCfg().DoorCfgPs, "flies")
        assert(kitchen:HasCar() and kitchen:HadRandomCustomer())
        equal(kitchen:GetRandomCustomerProduceTime(), "5,10.5")
        near(kitchen:GetCustomerAppearPos(), Engine.Vec3.New(4, 5, 6))
        equal(kitchen:GetKitchenChairCount(), 6)
        equal(kitchen:GetEatFoodInChairCfg(2).Pos[1], 2)
        equal(kitchen:GetEatFoodInChairCfg(3), nil)
        equal(kitchen:GetOrderCookEffectCfg(101).Position[1], 3)
        equal(kitchen:GetIdleCookEffectCfg(101), nil)
        equal(kitchen:GetNPCActionUnlockLevel(114), 3)
        equal(kitchen:GetNPCActionUnlockLevel(115), 0)
        equal(QuickType.CameraCfg, nil)
    )");
}

// The document loads in spite of its gaps, and a getter raises only when it is asked for the bad
// value. Chef 2 lies within the list but is null, so its message differs from that of position 0.
// -2147483648 is the least 32-bit int, where taking one off to get a zero-based index would
// overflow.
TEST_F(KitchenTest, WhatIsAbsentShortNullOrHugeRaises) {
    Lua(R"(
        kitchen:LoadKitchenCfg(0, document)
        raises("document is missing", kitchen.HasCar, kitchen)
        kitchen:LoadKitchenCfg(3, document)
        raises("no PassLevelCfg", kitchen.GetPassLevelCfg, kitchen)
        raises("out of range", kitchen.GetNpcChefCfg, kitchen, 0)
        raises("out of range", kitchen.GetNpcChefCfg, kitchen, -2147483648)
        raises("no such chef", kitchen.GetNpcChefCfg, kitchen, 2)
        raises("out of range", kitchen.GetAttackPointPos, kitchen, 2)
        raises("no entry", kitchen.GetAttackPointPos, kitchen, 3)
        raises("missing", kitchen.GetCustomerAppearEulerAngles, kitchen)
        raises("null entry", kitchen.GetEatFoodDownChairCfg, kitchen, 1)
        assert(not pcall(kitchen.GetAttackPointUnlockLevel, kitchen, 2))
    )");
}

// A failed load must keep the old id as well as the old document. If id 4 were stored before the
// text had proved good, the last load under 4 would be skipped as already read. The 100000 nested
// brackets must end in an error and not exhaust the stack.
TEST_F(KitchenTest, AMalformedDocumentLeavesThePreviousOneAndMayBeRetried) {
    // IsExist is false here and true in `document`, so HasCar tells which of the two is in force.
    SetGlobal("wrapped", Engine::Base64::Encode(R"({"CarCfg": {"IsExist": false}})"));
    Lua(R"(
        kitchen:LoadKitchenCfg(3, document)
        for _, text in ipairs({ "", "{", "[]", "null", "A=AA", '{"NpcChefCfg": {}}', '{"CarCfg": {"IsExist": null}}',
                                '{"CarCfg": {"ProduceTime": ["soon"]}}', '{"NPCActionUnlockCfg": {"1": null}}',
                                '{"x": ' .. ("["):rep(100000) }) do
            assert(not pcall(kitchen.LoadKitchenCfg, kitchen, 4, text), text)
            assert(kitchen:GetCurKitchenId() == 3 and kitchen:HasCar())
        end
        kitchen:LoadKitchenCfg(3, wrapped)
        assert(kitchen:HasCar(), "the same id was read again")
        kitchen:LoadKitchenCfg(4, wrapped)
        assert(kitchen:GetCurKitchenId() == 4 and not kitchen:HasCar())
    )");
}

// Writing through a record changes what the manager answers. `position` stays the old list after
// dice.Pos is replaced, so the sum after the next load is 2 + 8 = 10.
TEST_F(KitchenTest, RecordsAreTheDocumentsOwnAndOutliveIt) {
    Lua(R"(
        kitchen:LoadKitchenCfg(3, document)
        local dice = kitchen:GetDiceNodeCfg()
        local position = dice.Pos
        position[4] = 2
        equal(kitchen:getzoom(), 2)
        dice.Pos = { 0, 0, 0, 8 }
        equal(kitchen:getzoom(), 8)

        kitchen:LoadKitchenCfg(4, "{}")
        collectgarbage()
        equal(position[4] + dice.Pos[4], 10)
        equal(QuickType.NChair.New().Pos, nil)
    )");
}

TEST_F(KitchenTest, WritesWhatItReads) {
    const std::string text = Serialize::ToJson(*Kitchen::FromJson(document));
    EXPECT_THAT(text, HasSubstr(R"("DiceNodeCfg":{"Pos":[0,1,2,0.75,30],"EulerAngles":null,"DiceMat":""},)"));
    // An absent IsExist is written as false and an absent list as null, but a null DoorCfg_ps is
    // left out.
    EXPECT_THAT(text, HasSubstr(R"("DoorCfg":{"IsExist":false,"Pos":null,"Scale":null,"EulerAngles":null},)"));
    EXPECT_THAT(text, testing::EndsWith(R"("NPCActionUnlockCfg":{"114":3}})"));
    // Writing must be stable: reading the written text and writing it again gives the same text.
    EXPECT_EQ(Serialize::ToJson(*Kitchen::FromJson(text)), text);
}

TEST_F(KitchenTest, ReadsAnyJsonObjectFromAFile) {
    // Readjson takes a path, and the file may hold Base64, as here, or plain JSON, as in "list".
    SetGlobal("good", WriteFile("good", Engine::Base64::Encode(R"({"a": [1, {"b": true}], "c": "d", "e": null})")));
    SetGlobal("list", WriteFile("list", "[]"));
    Lua(R"(
        local json = KitchenManager.Readjson(good)
        assert(json.a[1] == 1 and json.a[2].b == true and json.c == "d" and json.e == nil)
        raises("an object expected", KitchenManager.Readjson, list)
        raises("absent", KitchenManager.Readjson, good .. "absent")
    )");
}

}  // namespace
