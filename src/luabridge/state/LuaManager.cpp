/*
 * Brings up the Lua state and carries engine ticks and named calls into it. `Initialize` depends
 * on its order: the loader feeds the state, then come the native modules, the bindings and the
 * coroutine starter, and last the search folders and the looper, because "Main" may use them all.
 * `Close` takes this apart again. Without a state `CallFunction` answers none, whereas `DoFile`
 * and `LuaGC` require one.
 */
#include "luabridge/state/LuaManager.h"

#include "core/config/AppConst.h"
#include "core/framework/ManagementCenter.h"
#include "core/util/Util.h"
#include "engine/base/Device.h"
#include "engine/scene/SceneObject.h"
#include "script/Looper.h"
#include "script/modules/Modules.h"
#include "script/modules/Protobuf.h"

namespace Velmor::Manager {

using namespace Engine;
using Utility::Util;

void LuaManager::Initialize() {
    managerObject = ManagementCenter::managerObject();
    luaSrcPath = Util::DataPath() + "Scripts/";
    loader = std::make_shared<Behaviour::LuaLoader>();
    lua = std::make_shared<Script::State>(loader);
    OpenLibs();
    lua->Bind();
    lua->SetRoutineStarter(&StartCoroutine);
    InitStart();
    isOnUpdate = true;
    isOnLateUpdate = true;
}

void LuaManager::OpenLibs() {
    for (const auto open : {luaopen_protobuf_c, luaopen_lpeg, luaopen_bit, luaopen_socket_core}) lua->OpenModule(open);
    OpenCJson();
    OpenLuaSocket();
}

void LuaManager::OpenCJson() {
    lua->OpenModule(luaopen_cjson, "cjson");
    lua->OpenModule(luaopen_cjson_safe, "cjson.safe");
}

void LuaManager::OpenLuaSocket() {
    // Registered under the names that LuaSocket's own Lua files pass to `require`.
    lua->Preload("socket.core", &LuaOpen_Socket_Core);
    lua->Preload("mime.core", &LuaOpen_Mime_Core);
}

int LuaManager::LuaOpen_Socket_Core(lua_State* state) { return luaopen_socket_core(state); }

int LuaManager::LuaOpen_Mime_Core(lua_State* state) { return luaopen_mime_core(state); }

void LuaManager::InitStart() {
    InitLuaPath();
    StartLooper();
    DoFile("Main");
}

void LuaManager::InitLuaPath() {
    // Debug mode reads the scripts from the project itself, in two folders; otherwise the data
    // folder is the one place. `BindingScriptDir` is appended as it stands, so it has to bring its
    // own leading slash.
    if (!AppConst::DebugMode) return loader->AddSearchFolder(luaSrcPath);
    const std::string& project = Device::Current().applicationDataPath;
    loader->AddSearchFolder(project + "/Scripts/Lua");
    loader->AddSearchFolder(project + AppConst::BindingScriptDir);
}

void LuaManager::StartLooper() {
    loop = managerObject->AddComponent<Script::Looper>();
    loop->SetState(*lua);
}

void LuaManager::OnUpdate(float deltaTime) { Util::CallLuaMethod("OnUpdate", deltaTime); }

void LuaManager::OnLateUpdate(float deltaTime) { Util::CallLuaMethod("OnLateUpdate", deltaTime); }

void LuaManager::Close() {
    // The looper was given a reference to the state in `StartLooper`, so it goes before the state
    // does.
    Engine::Destroy(loop);
    loop = nullptr;
    lua.reset();
    loader.reset();
}

std::optional<Script::Values> LuaManager::CallFunction(std::string_view funcName, ArgumentWriter args) {
    std::optional<Script::Values> results;
    if (!lua) return results;
    try {
        // Copies the results off the Lua stack into values that outlast the call.
        const auto keep = [&](Stack& stack, int first, int count) {
            results = Script::Value::ReadAll(stack, first, count);
        };
        if (lua->CallByName(funcName, args, keep) == Script::State::Outcome::Missing)
            Log::Info("Lua function {0} not exists", funcName);
    } catch (const std::exception&) {
        // The error may come after `keep` has filled the results, and a failed call must not
        // answer them.
        results.reset();
    }
    return results;
}

bool LuaManager::CallLuaFunc(std::string_view funcName) {
    const auto results = CallFunction(funcName, [](Stack&) {});
    // Only the first result counts: (true, 5) answers true, and a function that returns nothing
    // answers false.
    return results && !results->empty() && results->front() == Script::Value(true);
}

// The script may replace or close the state, so it is held for the call.
void LuaManager::DoFile(const std::string& filename) {
    Require(std::shared_ptr(lua), "the Lua state").DoFile(filename);
}

// Holds its own share of the state during the collection, as `DoFile` does.
void LuaManager::LuaGC() { Require(std::shared_ptr(lua), "the Lua state").CollectGarbage(); }

}  // namespace Velmor::Manager
