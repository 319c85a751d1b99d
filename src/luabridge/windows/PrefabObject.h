#pragma once

#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"
#include "script/Value.h"

namespace Engine {
class ClipPlayer;
class NavAgent;
}  // namespace Engine

namespace Fgui {

/// The scripts' handle on one scene object, which it does not own. Once that is destroyed it counts as absent, and
/// what needs it raises.
class PrefabObject {
public:
    PrefabObject() = default;
    explicit PrefabObject(Engine::Transform& wrapped) : PrefabObject(wrapped.GetObject()) {}
    explicit PrefabObject(Engine::SceneObject& wrapped) { SetPrefab(wrapped); }
    virtual ~PrefabObject() = default;

    void SetPrefab(Engine::SceneObject& object);

    /// Destroys what it wraps, and wraps `object`, or else a new one.
    void InitPrefab(Engine::SceneObject* object);

    /// Makes an object only if it has none.
    void CreatePrefab(const std::optional<std::string>& prefabName);
    virtual void Destroy() { Engine::Destroy(gameObject); }

    void SetParent(const Engine::SceneObject& parent) const { transform->SetParent(&parent.GetTransform()); }
    void AddChild(Engine::SceneObject& child) const;
    Engine::SceneObject* GetChild(std::string_view name) const;
    Engine::SceneObject* GetChildAt(int index) const;

    void SetLocalPosition(Engine::Vec3 position) const { transform->SetLocalPosition(position); }
    void SetLocalRotation(Engine::Vec3 angles) const { transform->SetLocalEulerAngles(angles); }
    void SetAllScale(float factor) const { transform->SetLocalScale(transform->GetLocalScale() * factor); }

    template <float Engine::Vec3::* axis>
    void SetLocalPositionAlong(float value) const {
        SetLocalPosition(With(transform->GetLocalPosition(), axis, value));
    }

    template <float Engine::Vec3::* axis>
    void SetLocalRotationAbout(float degrees) const {
        SetLocalRotation(With(transform->GetLocalEulerAngles(), axis, degrees));
    }

    /// Whatever the ray hits, be it this object or not.
    std::optional<Engine::RaycastHit> IsRaycast(const Engine::Ray& ray) const { return Engine::Physics::Raycast(ray); }

    bool IsVisible() const { return gameObject && gameObject->IsActiveSelf(); }
    void SetVisible(bool visible) const;

    Engine::ClipPlayer* GetAnimation() const;
    Engine::NavAgent* GetNavMeshAgent() const;

    Engine::Ref<Engine::SceneObject> gameObject;
    Engine::Ref<Engine::Transform> transform;
    Script::Value data;

private:
    static Engine::Vec3 With(Engine::Vec3 vector, float Engine::Vec3::* axis, float value);
};

}  // namespace Fgui
