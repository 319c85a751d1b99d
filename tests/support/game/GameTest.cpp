/*
 * Sets up the game's types and a recording host, and by default a host object that is prepared but
 * not launched. `State` takes the place of the base class's own, so `Lua` and `Play` run in the
 * Lua manager's state.
 */
#include "support/game/GameTest.h"

#include "core/startup/GameTypes.h"
#include "core/startup/Main.h"
#include "core/util/Util.h"
#include "engine/base/Files.h"
#include "engine/scene/SceneObject.h"
#include "engine/types/Describer.h"
#include "luabridge/state/LuaManager.h"

namespace Support {

using namespace Engine;
using Velmor::Utility::Util;

namespace {

// `OnAwake` stops at `Prepare`, so adding the component goes no further.
class UnlaunchedMain : public Main {
    void OnAwake() override { Prepare(); }
};

}  // namespace

GameTest::GameTest(HostObject hostObject) {
    Types types;
    DescribeGameTypes(types);
    Host::Install(host);
    if (hostObject == HostObject::None) return;

    AppConst::DebugMode = false;
    AppConst::UpdateMode = true;
    types.Component<UnlaunchedMain, Main>("UnlaunchedMain").Unlisted();
    SceneObject& object = SceneObject::Create("MainGame");
    object.SetTag("GameManager");
    object.AddComponent<UnlaunchedMain>();
}

Script::State& GameTest::State() {
    Velmor::Manager::LuaManager& manager = *BaseBehaviour::luaMgr();
    if (!manager.Lua()) {
        // A test that wrote its own "Main.lua" before the first call keeps it.
        if (!Files::Exists(Util::DataPath() + "Scripts/Main.lua"))
            WriteData("Scripts/Main.lua", "Main = { OnUpdate = function() end, OnLateUpdate = function() end }");
        manager.Initialize();
    }
    // The flag is separate from the manager's state, so a manager started elsewhere gets the
    // checks too, and only once.
    if (!std::exchange(hasChecks, true)) manager.Lua()->DoString(checks, "checks");
    return *manager.Lua();
}

std::string GameTest::WriteData(const std::string& relative, std::string_view bytes) const {
    const std::string file = Util::DataPath() + relative;
    Files::Write(file, bytes);
    return file;
}

}  // namespace Support
