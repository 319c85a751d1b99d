/*
 * Runs script callbacks as coroutine tasks queued on the CoroutineManager.
 */
#include "core/tasks/CoroutineManager.h"
#include "luabridge/facades/CSUtilManager.h"

using namespace Engine;

// The action is taken by value so that the coroutine owns it. The task ends a frame after its
// action ran.
Routine CSUtilManager::AddTask(Action action) {
    action();
    co_await NextFrame();
}

void CSUtilManager::AddCoroutineTask(Action action) { CoroutineManager::EnqueueOnInstance(AddTask(std::move(action))); }

void CSUtilManager::AddLuaCoroutineTask(Script::Table table, Script::Function fn) {
    AddCoroutineTask([table = std::move(table), fn = std::move(fn)] { fn(table); });
}
