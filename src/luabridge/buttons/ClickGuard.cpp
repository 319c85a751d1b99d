/*
 * Answers whether a press must be refused, from the object's tag, the toolkit's hit test and a Lua
 * query.
 */
#include "luabridge/buttons/ClickGuard.h"

#include "engine/base/Log.h"
#include "engine/scene/SceneObject.h"
#include "luabridge/state/LuaManager.h"
#include "luabridge/windows/FUIMgr.h"

bool ClickGuard::IgnoresToolkit(const Engine::SceneObject& object) { return object.GetTag() == "IngoreFgui"; }

bool ClickGuard::HitsToolkit() {
    if (!Fgui::FUIMgr::IsClickUI()) return false;
    Engine::Log::Info("点中FguiUI返回");
    return true;
}

bool ClickGuard::WindowIsOpening() {
    Velmor::Manager::LuaManager* lua = BaseBehaviour::luaMgr();
    // Without a Lua manager, no window counts as opening.
    if (!lua || !lua->CallLuaFunc("UIMgr.IsOpeningWin")) return false;
    Engine::Log::Info("正在打开Fgui界面");
    return true;
}
