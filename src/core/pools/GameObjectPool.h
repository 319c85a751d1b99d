#pragma once

#include <vector>

#include "core/pools/PoolObject.h"

namespace Velmor::ObjectPool {

/// Copies of one template, parked inactive under a root while nobody uses them.
class GameObjectPool {
public:
    GameObjectPool(std::string poolName, Engine::SceneObject& poolObjectPrefab, int initCount, int maxSize,
                   Engine::Transform& poolRoot, bool selfGrowing);

    /// The one parked last, as it is: inactive and under the root. Else a new copy; null when the pool may not grow.
    PoolObject* NextAvailableObject();

    /// One that is parked already is left alone.
    void ReturnObjectToPool(PoolObject& member);

private:
    PoolObject& NewObjectInstance() const;
    void AddObjectToPool(PoolObject& member);

    int maxSize;
    int poolSize;
    std::string poolName;
    Engine::Ref<Engine::Transform> poolRoot;
    Engine::Ref<Engine::SceneObject> poolObjectPrefab;
    bool selfGrowing;
    std::vector<Engine::Ref<PoolObject>> availableObjStack;
};

}  // namespace Velmor::ObjectPool
