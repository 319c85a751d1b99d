/*
 * Wraps a scene object and its transform as a pair that `SetPrefab` sets together, and forwards
 * the scripts' calls to them.
 */
#include "luabridge/windows/PrefabObject.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/navigation/NavAgent.h"
#include "luabridge/windows/PrefabMgr.h"

using namespace Engine;

namespace Fgui {

void PrefabObject::SetPrefab(SceneObject& object) {
    gameObject = object;
    transform = object.GetTransform();
}

void PrefabObject::InitPrefab(SceneObject* object) {
    Destroy();
    SetPrefab(object ? *object : SceneObject::Create("PrefabObject"));
}

void PrefabObject::CreatePrefab(const std::optional<std::string>& prefabName) {
    // A wrapper whose object has been destroyed gets a new one here too. Without a name the object
    // keeps the one it has.
    if (!gameObject) InitPrefab(nullptr);
    if (prefabName) gameObject->SetName(*prefabName);
}

void PrefabObject::AddChild(SceneObject& child) const { PrefabMgr::AddChild(child, *gameObject); }

SceneObject* PrefabObject::GetChild(std::string_view name) const {
    const Transform* child = transform->Find(name);
    return child ? &child->GetObject() : nullptr;
}

SceneObject* PrefabObject::GetChildAt(int index) const {
    return gameObject ? &transform->GetChild(index).GetObject() : nullptr;
}

void PrefabObject::SetVisible(bool visible) const {
    if (gameObject) gameObject->SetActive(visible);
}

ClipPlayer* PrefabObject::GetAnimation() const { return gameObject->GetComponent<ClipPlayer>(); }

NavAgent* PrefabObject::GetNavMeshAgent() const { return gameObject->GetComponent<NavAgent>(); }

Vec3 PrefabObject::With(Vec3 vector, float Vec3::* axis, float value) {
    // `axis` picks the one component to change: {1, 2, 3} with `&Vec3::y` and 5 gives {1, 5, 3}.
    vector.*axis = value;
    return vector;
}

}  // namespace Fgui
