#include "core/startup/GameManager.h"

#include "core/util/Util.h"
#include "luabridge/state/LuaManager.h"

namespace Velmor::Manager {

using Utility::Util;

void GameManager::Initialize() { StartCoroutine(StartScripts()); }

Engine::Routine GameManager::StartScripts() {
    co_await Engine::NextFrame();
    luaMgr()->Initialize();
    Util::CallLuaMethod("Initialize", Engine::Action([this] {
                            Util::CallLuaMethod("OnInitOK");
                            scriptsStarted();
                        }));
}

}  // namespace Velmor::Manager
