/*
 * Creates pools of scene objects, lends from them by name and sends objects back to the pool they
 * name. All these pools park their objects under one root, itself a child of the host object.
 */
#include "core/pools/ObjectManager.h"

#include "core/config/AppConst.h"
#include "core/framework/ManagementCenter.h"
#include "engine/scene/SceneObject.h"

namespace Velmor::Manager {

using namespace Engine;
using ObjectPool::PoolObject;

Transform& ObjectManager::PoolRootObject() {
    // Made with the first pool, and made again if the old root is gone. The host object must exist
    // by then.
    if (!m_PoolRootObject) {
        Transform& host = Require(ManagementCenter::managerObject(), "the host object").GetTransform();
        m_PoolRootObject = SceneObject::Create("ObjectPool", &host).GetTransform();
    }
    return *m_PoolRootObject;
}

auto ObjectManager::CreatePool(const std::string& poolName, int initSize, int maxSize, SceneObject& prefab,
                               bool selfGrowing) -> std::shared_ptr<GameObjectPool> {
    auto pool = std::make_shared<GameObjectPool>(poolName, prefab, initSize, maxSize, PoolRootObject(), selfGrowing);
    // A replaced pool lives on while someone holds it. Objects it lent carry the same name, so
    // `Release` parks them in the new pool.
    return m_GameObjectPools[poolName] = std::move(pool);
}

auto ObjectManager::GetPool(const std::string& poolName) const -> std::shared_ptr<GameObjectPool> {
    const auto found = m_GameObjectPools.find(poolName);
    return found == m_GameObjectPools.end() ? nullptr : found->second;
}

SceneObject* ObjectManager::Get(const std::string& poolName) const {
    const auto pool = GetPool(poolName);
    if (!pool) {
        Log::Error("Invalid pool name specified: {}", poolName);
        return nullptr;
    }
    if (const PoolObject* member = pool->NextAvailableObject()) return &member->GetObject();
    // Follows the error that the pool itself logs when it is full and may not grow.
    Log::Warning("No object available in pool. Consider setting fixedSize to false.: {}", poolName);
    return nullptr;
}

void ObjectManager::Release(SceneObject* object) const {
    // The component is looked up only for a non-null object and while the application is not
    // exiting.
    PoolObject* member =
        object && AppConst::AppState != AppState::Exiting ? object->GetComponent<PoolObject>() : nullptr;
    if (!member) return;
    // When the named pool is unknown, the object is left as it is, neither parked nor destroyed.
    if (const auto pool = GetPool(member->poolName))
        pool->ReturnObjectToPool(*member);
    else
        Log::Warning("No pool available with name: {}", member->poolName);
}

}  // namespace Velmor::Manager
