/*
 * Lends out copies of a template and parks them again on return. The stack holds only parked
 * copies, while `poolSize` also counts those in use, and it is this count that is held against
 * `maxSize`.
 */
#include "core/pools/GameObjectPool.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"

namespace Velmor::ObjectPool {

using namespace Engine;

GameObjectPool::GameObjectPool(std::string poolName, SceneObject& poolObjectPrefab, int initCount, int maxSize,
                               Transform& poolRoot, bool selfGrowing)
    : maxSize(maxSize),
      poolSize(initCount),
      poolName(std::move(poolName)),
      poolRoot(poolRoot),
      poolObjectPrefab(poolObjectPrefab),
      selfGrowing(selfGrowing) {
    // `initCount` is not checked against `maxSize`: 5 copies with a maximum of 3 are all made, and
    // the pool then counts as full.
    for (int i = 0; i < initCount; ++i) AddObjectToPool(NewObjectInstance());
}

PoolObject* GameObjectPool::NextAvailableObject() {
    while (!availableObjStack.empty()) {
        PoolObject* parked = availableObjStack.back();
        availableObjStack.pop_back();
        if (parked) return parked;
        --poolSize;  // It was destroyed while parked, which makes room for another.
    }

    const bool full = poolSize >= maxSize;
    if (full && !selfGrowing) {
        Log::Error("No object available & cannot grow pool: {}", poolName);
        return nullptr;
    }
    // The limit moves up with the size. If both copies of a full pool of 2 are in use, a
    // self-growing pool goes to 3 of 3 and logs a warning.
    if (full) ++maxSize;
    ++poolSize;
    PoolObject& member = NewObjectInstance();
    Log::Write(full ? LogKind::Warning : LogKind::Log,
               fmt::format("Growing pool {0}. New size: {1}", poolName, poolSize));
    return &member;
}

void GameObjectPool::ReturnObjectToPool(PoolObject& member) {
    if (member.poolName != poolName) return Log::Error("Trying to add object to incorrect pool {0} ", poolName);
    // A second entry for one object would let two users receive it at once.
    if (std::find(availableObjStack.begin(), availableObjStack.end(), &member) == availableObjStack.end())
        AddObjectToPool(member);
}

PoolObject& GameObjectPool::NewObjectInstance() const {
    SceneObject& copy = Instantiate(*poolObjectPrefab);
    copy.SetName(poolName);
    auto& member = copy.GetOrAddComponent<PoolObject>();
    // This name is the link back: `ObjectManager::Release` finds the pool by it, and
    // `ReturnObjectToPool` refuses a member whose name differs.
    member.poolName = poolName;
    return member;
}

void GameObjectPool::AddObjectToPool(PoolObject& member) {
    member.SetName(poolName);
    member.GetObject().SetActive(false);
    availableObjStack.emplace_back(member);
    member.isPooled = true;
    member.GetTransform().SetParent(poolRoot, false);
}

}  // namespace Velmor::ObjectPool
