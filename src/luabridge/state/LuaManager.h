#pragma once

#include "core/framework/BaseManager.h"
#include "luabridge/state/LuaLoader.h"
#include "script/State.h"

namespace Script {
class Looper;
}

namespace Velmor::Manager {

/// Owns the Lua state, ticks the scripts, and makes every call into Lua by name.
class LuaManager : public BaseManager {
public:
    /// Makes the state and runs the script "Main". When that raises, the manager is not ticked.
    void Initialize() override;
    void OnUpdate(float deltaTime) override;
    void OnLateUpdate(float deltaTime) override;
    void OnDispose() override { Close(); }
    void Close();

    /// Null before `Initialize` and after `Close`.
    Script::State* Lua() const { return lua.get(); }

    /// Every result of the function with that dotted global name. Never raises: a missing function costs a log line,
    /// and a Lua error leaves no trace; both answer none.
    std::optional<Script::Values> CallFunction(std::string_view funcName, Engine::ArgumentWriter args);

    /// Whether the function exists and answers true.
    bool CallLuaFunc(std::string_view funcName);

    void DoFile(const std::string& filename);
    void LuaGC();

    static int LuaOpen_Socket_Core(lua_State* state);
    static int LuaOpen_Mime_Core(lua_State* state);

private:
    void OpenLibs();
    void OpenCJson();
    void OpenLuaSocket();
    void InitStart();
    void InitLuaPath();
    void StartLooper();

    std::shared_ptr<Script::State> lua;
    std::shared_ptr<Behaviour::LuaLoader> loader;
    Engine::Ref<Script::Looper> loop;
    Engine::Ref<Engine::SceneObject> managerObject;
    std::string luaSrcPath;
};

}  // namespace Velmor::Manager
