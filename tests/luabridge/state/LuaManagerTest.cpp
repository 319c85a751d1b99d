/*
 * Checks how the manager starts the main script, ticks it and calls Lua functions by name. The
 * scripts are written to the data folder or the package folder first, then `Initialize` runs them.
 * A script that raises while it is ticked or called by name does not disturb the caller, while a
 * start that fails does raise.
 */
#include "core/config/AppConst.h"
#include "core/util/Util.h"
#include "engine/scene/Scene.h"
#include "luabridge/state/LuaManager.h"
#include "support/game/GameTest.h"

using namespace Engine;
using testing::ElementsAre;
using Velmor::Utility::Util;

namespace {

class LuaManagerTest : public Support::GameTest {
protected:
    Velmor::Manager::LuaManager& manager = *BaseBehaviour::luaMgr();
};

}  // namespace

TEST_F(LuaManagerTest, TheScriptsAreTickedEvenAfterTheyRaise) {
    // Each hook notes its call before it raises, so the later entries prove that an error does not
    // end the ticking. The value is cut to five characters, which keeps the digits after 0.019 out
    // of the comparison.
    WriteData("Scripts/Main.lua", R"lua(
        assert(Main == nil and require("cjson.safe").decode("[") == nil and lpeg and bit)
        assert(require("socket.core").gettime and require("mime.core").b64 and require("protobuf.c"))
        Main, heard = {}, {}
        for _, name in ipairs { "OnUpdate", "OnLateUpdate", "OnApplicationPause", "OnApplicationFocus" } do
            Main[name] = function(value)
                heard[#heard + 1] = name .. " " .. tostring(value):sub(1, 5)
                error("swallowed")
            end
        end
    )lua");
    EXPECT_EQ(Util::CallLuaMethod("OnUpdate"), std::nullopt);
    manager.Initialize();
    Step(2);
    Scene::NotifyAll([](Component& component) { component.OnPause(true), component.OnFocus(false); });
    EXPECT_THAT(Eval<std::vector<std::string>>("heard"),
                ElementsAre("OnUpdate 0.019", "OnLateUpdate 0.019", "OnUpdate 0.019", "OnLateUpdate 0.019",
                            "OnApplicationPause true", "OnApplicationFocus false"));
}

TEST_F(LuaManagerTest, ACallByNameNeverRaises) {
    Lua(R"lua(
        Deep = { er = setmetatable({}, { __index = { Swap = function(a, b) return b, a end } }) }
        Strict = setmetatable({}, { __index = function() error("no such name") end })
        function Yes() return true end
        function One() return 1 end
    )lua");
    EXPECT_THAT(*Util::CallMethod("Deep.er", "Swap", 1, "x"), ElementsAre(std::string("x"), 1.0));
    EXPECT_TRUE(manager.CallLuaFunc("Yes"));
    // `One` is found but returns a number and not true, `Strict.Open` raises during the lookup,
    // `UIMgr` is missing and `Yes` is a function without fields. Just the last two are logged as
    // not existing.
    for (const char* name : {"One", "Strict.Open", "UIMgr.IsOpeningWin", "Yes.No"})
        EXPECT_FALSE(manager.CallLuaFunc(name));
    EXPECT_THAT(Lines(), ElementsAre("Lua function UIMgr.IsOpeningWin not exists", "Lua function Yes.No not exists"));
}

TEST_F(LuaManagerTest, AFailedStartLeavesTheManagerUnticked) {
    EXPECT_RAISES(manager.Initialize(), "cannot open the script Main");
    EXPECT_FALSE(manager.isOnUpdate || manager.isOnLateUpdate);

    // Debug mode takes the script from the package folder, and the text of the error tells which
    // file has run.
    AppConst::DebugMode = true;
    WriteFile("package/Scripts/Lua/Main.lua", "error('from the project')");
    EXPECT_RAISES(manager.Initialize(), "from the project");
}
