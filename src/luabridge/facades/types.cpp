#include "engine/types/Describer.h"
#include "luabridge/facades/CSUtilManager.h"

using namespace Engine;

void DescribeFacadeTypes(Types& types) {
    using Self = CSUtilManager;
    types.Class<Self, Velmor::Manager::BaseManager>("CSUtilManager")
        .Method<[](Self&, Action action) { return Self::AddTask(std::move(action)); }>("AddTask")
        .Method<[](Self&, Action action) { Self::AddCoroutineTask(std::move(action)); }>("AddCoroutineTask")
        .Method<[](Self&, const Script::Table& table, const Script::Function& fn) {
            Self::AddLuaCoroutineTask(table, fn);
        }>("AddLuaCoroutineTask")
        .Method<[](Self&, Vec3 center, float distance) { return Self::RandomPoint(center, distance); }>("RandomPoint");
}
