/*
 * Sets up the diner simulation for tests and offers them two helpers. The constructor packs a
 * small set of content, starts the resource and AI managers, loads a table and the sample script,
 * opens the diner and then brings clock and chance to a fixed point. A Lua recorder wraps the
 * script's handlers, so that a test can ask through Calls what happened since it last asked.
 * Person adds a character driven by a behaviour tree that the test writes itself.
 */
#include "simulation/DinerTest.h"

#include "content/bundles/ResourceManager.h"
#include "core/config/AppConst.h"
#include "engine/base/Clock.h"
#include "engine/base/Files.h"
#include "engine/base/Random.h"
#include "engine/scene/SceneObject.h"
#include "simulation/ai/AIManager.h"
#include "support/Sources.h"
#include "support/game/PackedContent.h"
#include "tables/TableManager.h"

using namespace Engine;
using Support::SourcePath;

namespace {

// Has to exceed the number of frames that loading takes, because the constructor steps by the
// difference.
constexpr int firstFrame = 1000;

constexpr std::string_view package = R"({"title": "Diner", "scenes": ["Resources/Init.scene.json"],
    "layers": {"Ground": 8, "MapNpc": 9, "MapMoveThing": 10}, "areas": {"EaterWalkable": 3}})";

constexpr std::string_view foods = R"({"name": "FoodTable", "items": [
    {"id": 11, "kitchenid": 1001}, {"id": 12, "kitchenid": 1002}, {"id": 13, "kitchenid": 1004}]})";

// Wraps each function of Main unless its name begins with On. A call is noted before the handler
// runs, so a call made inside another is listed after it. The arguments go through ipairs, so
// those from the first nil onwards are not shown. Show reads names under pcall, as asking a value
// for a member it lacks can be an error. Calls empties the whole list, including entries that its
// pattern did not match.
constexpr std::string_view recorder = R"lua(
    ai = BaseBehaviour.aiManager
    local calls = {}
    local function Show(value)
        if type(value) ~= "userdata" then return tostring(value) end
        local isTask, name = pcall(function() return value.displayName end)
        local isObject, objectName = pcall(function() return value.name end)
        return isTask and name or isObject and objectName or tostring(value)
    end
    -- A test may put a function into `On`, which runs after the script's own.
    On = {}
    for name, handler in pairs(Main) do
        if not name:find("^On") then
            Main[name] = function(...)
                local shown = {}
                for i, value in ipairs {...} do shown[i] = Show(value) end
                table.insert(calls, name .. "(" .. table.concat(shown, ", ") .. ")")
                handler(...)
                if On[name] then On[name](...) end
            end
        end
    end
    function Calls(pattern)
        local matching = {}
        for _, call in ipairs(calls) do
            if call:find(pattern or "") then table.insert(matching, call) end
        end
        calls = {}
        return table.concat(matching, " ")
    end)lua";

std::string ReadDiner(const std::string& name) { return Files::Read(SourcePath("tests/simulation/diner/" + name)); }

}  // namespace

// Takes the map by value, as it adds entries of its own. These replace a test's entries of the
// same name, so a test can add files but not override the package, the first scene or the four
// sample trees.
DinerTest::DinerTest(std::map<std::string, std::string> files) {
    files["package.json"] = package;
    files["Resources/Init.scene.json"] = R"({"children": []})";
    for (const char* name : {"Kitchen1_ChefAI", "Kitchen1_CustomerAI", "Kitchen1_Car", "Stroller"}) {
        const std::string path = fmt::format("Bundles/AITree/{}.tree.json", name);
        files[path] = Files::Read(SourcePath("sample/" + path));
    }
    AppConst::bDoCutFirstPackage = false;
    PackContent(*this, std::move(files));
    BaseBehaviour::resMgr()->Initialize();
    BaseBehaviour::aiManager()->Initialize();

    WriteData("Tables/FoodTable.bytes", foods);
    BaseBehaviour::tableMgr()->loadOneTable("FoodTable");

    for (const std::string name : {"person.controller.json", "person.template.json"})
        WriteFile("content/" + name, ReadDiner(name));
    Spawn(ReadDiner("diner.template.json")).SetName("MapNode");

    Lua(Files::Read(SourcePath("sample/Scripts/Diner.lua")));
    // Goes after the sample script, whose handlers it replaces, and before Diner.Open, so that
    // calls made while opening are recorded too.
    Lua(recorder);
    SetGlobal("layout", ReadDiner("kitchen1.json"));
    // The manifest is loaded asynchronously; the script waits for the callback before it opens the
    // diner.
    Play(R"(local ready
            BaseBehaviour.GetManager("ResourceManager"):InitResManifestLuaFunc("res", {}, function() ready = true end)
            Engine.WaitUntil(function() return ready end)
            Diner.Open(layout))");

    // Each test starts at the same time and with the same chances, however long the bundles took.
    Step(firstFrame - Clock::FrameCount());
    // Seeded after the last step, since numbers drawn during loading would otherwise shift the
    // sequence.
    Random::Seed(1);
}

// The pattern is a Lua pattern pasted between single quotes, so it must contain no single quote,
// and a backslash in it is read as an escape.
std::string DinerTest::Calls(const std::string& pattern) { return Eval<std::string>("Calls('" + pattern + "')"); }

// The root is a complete JSON value, but variables are the bare members of an object, without
// braces. The counter keeps files and names apart: the first call writes 1.tree.json and names its
// object Person1.
SceneObject& DinerTest::Person(const std::string& root, const std::string& variables) {
    const std::string tree = fmt::format("{}.tree.json", ++people);
    WriteFile("content/" + tree, fmt::format(R"({{"variables": {{{}}}, "root": {}, "globals": {{
        "ActorLevel": {{"int": 1}}, "EatFoodPosState": {{"int": 0}}}}}})",
                                             variables, root));
    SceneObject& person = Spawn(fmt::format(R"({{"template": "person.template.json", "active": true,
        "position": [-6, 0, -4], "components": [{{"type": "BehaviourTree", "asset": "{}"}}]}})",
                                            tree));
    person.SetName(fmt::format("Person{}", people));
    // Lua's who refers to the person created last; a test with several must keep the returned
    // references.
    SetGlobal("who", &person);
    return person;
}
