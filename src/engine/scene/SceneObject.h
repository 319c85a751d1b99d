#pragma once

#include "engine/base/FunctionRef.h"
#include "engine/scene/Transform.h"

namespace Engine {

/// A node of the scene: a name, a tag, a layer and components. A template is such a tree outside the scene, which
/// is never active and takes no hooks; `Instantiate` puts a copy of it into the scene.
class SceneObject final : public Object {
public:
    static constexpr std::string_view noTag = "Untagged";

    /// An active object, at its parent's origin.
    static SceneObject& Create(std::string_view name, Transform* parent = nullptr);

    /// An active object, by its name or by a path that starts anywhere; with a leading "/", at a root.
    static SceneObject* Find(std::string_view path);

    /// The oldest active object with that tag.
    static SceneObject* FindWithTag(std::string_view tag);

    Object& Clone() const override;

    /// As `Clone`, under `parent`, with the same local pose.
    SceneObject& CloneUnder(Transform* parent) const;

    Transform& GetTransform() const { return *transform; }
    void SetName(std::string_view text) override;

    const std::string& GetTag() const { return tag; }
    void SetTag(std::string_view text);

    int GetLayer() const { return layer; }

    /// A layer outside 0 to 31 is refused with an error line.
    void SetLayer(int value);

    bool IsActiveSelf() const { return activeSelf; }
    bool IsActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool value);

    bool IsTemplate() const;

    /// The loaded scene that its root belongs to, and is unloaded with. Empty for none.
    const std::string& GetSceneName() const;
    void KeepAcrossScenes();

    template <class T>
    T& AddComponent() {
        T& component = Engine::Create<T>();
        Add(component);
        return component;
    }
    Component& AddComponent(const Type& type);

    template <class T>
    T& GetOrAddComponent() {
        T* component = GetComponent<T>();
        return component ? *component : AddComponent<T>();
    }

    // In these `T` may be a base class or an interface. They answer in the order of adding, parents before children.

    template <class T>
    T* GetComponent() const {
        for (Component* component : components)
            if (T* match = dynamic_cast<T*>(component)) return match;
        return nullptr;
    }

    /// Raises when there is none.
    template <class T>
    T& RequireComponent() const {
        T* component = GetComponent<T>();
        if (!component) RaiseNoComponent(typeid(T));
        return *component;
    }

    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        Collect(found);
        return found;
    }

    /// The object's own too. Without `includeInactive`, descendants that are switched off are left out.
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        Walk(includeInactive, [&](SceneObject& object) { return object.Collect(found), false; });
        return found;
    }

    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        Walk(includeInactive, [&](SceneObject& object) { return (found = object.GetComponent<T>()) != nullptr; });
        return found;
    }

    /// The object's own, or the nearest ancestor's.
    template <class T>
    T* GetComponentInParent() const {
        for (const Transform* at = transform; at; at = at->GetParent())
            if (T* match = at->GetObject().GetComponent<T>()) return match;
        return nullptr;
    }

    Component* GetComponent(const Type& type) const;
    std::vector<Component*> GetComponents(const Type& type) const;
    std::vector<Component*> GetComponentsInChildren(const Type& type, bool includeInactive = false) const;

    /// Good until components are added or destroyed.
    std::span<Component* const> Components() const { return components; }

    /// Visits the object and its descendants, parents first, until `visit` answers true. It must not change the tree.
    bool Walk(bool includeInactive, FunctionRef<bool(SceneObject&)> visit) const;

    /// Sends a hook to each component, a disabled one too, if the object is active. Errors are logged.
    void Notify(FunctionRef<void(Component&)> hook);

private:
    friend class Component;
    friend class Transform;
    friend class TreeBuilder;

    /// A template of one object.
    explicit SceneObject(std::string_view name);

    template <class T>
    void Collect(std::vector<T*>& found) const {
        for (Component* component : components)
            if (T* match = dynamic_cast<T*>(component)) found.push_back(match);
    }

    [[noreturn]] void RaiseNoComponent(const std::type_info& type) const;

    void Add(Component& component);
    void Attach(Component& component);
    void RefreshTree();
    void UpdateActivity(std::vector<Component*>& affected);
    void Dismantle() override;

    Transform* transform = nullptr;
    std::vector<Component*> components;
    std::string tag{noTag};
    std::string sceneName;
    int layer = 0;
    bool activeSelf = true;
    bool activeInHierarchy = false;
};

}  // namespace Engine
