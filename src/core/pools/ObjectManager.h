#pragma once

#include <any>
#include <map>

#include "core/framework/BaseManager.h"
#include "core/pools/GameObjectPool.h"
#include "core/pools/ObjectPool.h"

namespace Velmor::Manager {

/// Keeps the pools of scene objects by name, and the typed pools by their element's name without namespace.
/// Making a pool replaces one of the same name.
class ObjectManager : public BaseManager {
public:
    using GameObjectPool = ObjectPool::GameObjectPool;

    template <class T>
    using TypedPool = std::shared_ptr<ObjectPool::ObjectPool<T>>;

    void OnDispose() override { throw Engine::Error("ObjectManager.OnDispose is not implemented"); }

    std::shared_ptr<GameObjectPool> CreatePool(const std::string& poolName, int initSize, int maxSize,
                                               Engine::SceneObject& prefab, bool selfGrowing);
    std::shared_ptr<GameObjectPool> GetPool(const std::string& poolName) const;

    /// The caller activates and places it. Null, with a log line, when there is none to be had.
    Engine::SceneObject* Get(const std::string& poolName) const;

    /// Ignored for what came from no pool, and while the application quits.
    void Release(Engine::SceneObject* object) const;

    template <class T>
    TypedPool<T> CreatePool(typename ObjectPool::ObjectPool<T>::Callback onGet,
                            typename ObjectPool::ObjectPool<T>::Callback onRelease) {
        auto pool = std::make_shared<ObjectPool::ObjectPool<T>>(std::move(onGet), std::move(onRelease));
        m_ObjectPools[NameOf(typeid(T))] = pool;
        return pool;
    }

    /// Null too when the pool of that name holds another type.
    template <class T>
    TypedPool<T> GetPool() const {
        const auto found = m_ObjectPools.find(NameOf(typeid(T)));
        const auto* pool = found == m_ObjectPools.end() ? nullptr : std::any_cast<TypedPool<T>>(&found->second);
        return pool ? *pool : nullptr;
    }

    template <class T>
    bool Exist() const {
        return m_ObjectPools.contains(NameOf(typeid(T)));
    }

    template <class T>
    std::shared_ptr<T> Get() const {
        const TypedPool<T> pool = GetPool<T>();
        return pool ? pool->Get() : nullptr;
    }

    template <class T>
    void Release(std::shared_ptr<T> element) const {
        if (const TypedPool<T> pool = GetPool<T>()) pool->Release(std::move(element));
    }

private:
    Engine::Transform& PoolRootObject();

    Engine::Ref<Engine::Transform> m_PoolRootObject;
    std::map<std::string, std::any> m_ObjectPools;
    std::map<std::string, std::shared_ptr<GameObjectPool>> m_GameObjectPools;
};

}  // namespace Velmor::Manager
