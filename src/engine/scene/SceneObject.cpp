/*
 * Finds, builds, switches and takes apart the objects of the scene tree. A change of activity
 * passes through `RefreshTree`: `UpdateActivity` writes the new state down the tree and collects
 * the components concerned, and only then does each of them refresh. Adding a component runs
 * `Attach`, `OnAttach` and `Refresh`, in that order. `Dismantle` starts with the same refresh,
 * then retires components, and cuts links last. Lookups by path or tag go through `SceneIndex`,
 * which `SetTag` keeps in step.
 */
#include "engine/scene/SceneObject.h"

#include "engine/scene/Layers.h"
#include "engine/scene/SceneIndex.h"
#include "engine/scene/Tags.h"
#include "engine/scene/TreeBuilder.h"

namespace Engine {

// Matches the path one name at a time and backs out of dead ends. For "A/B" it takes the first
// "A"; if that one is inactive or has no active "B", the other members named "A" are tried in
// order.
SceneObject* SceneIndex::FindActive(const Siblings& among, std::string_view path) {
    const std::size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    const auto below = [&](Transform& match) -> SceneObject* {
        if (!match.GetObject().IsActiveInHierarchy()) return nullptr;
        return slash == path.npos ? &match.GetObject() : FindActive(match.children, path.substr(slash + 1));
    };

    Transform* first = among.Named(name);
    if (!first) return nullptr;
    if (SceneObject* found = below(*first)) return found;
    for (Transform* other : among.All())
        if (SceneObject* found = other != first && other->GetName() == name ? below(*other) : nullptr) return found;
    return nullptr;
}

// The members themselves are tried before anything below them, and then each branch in depth.
// Inactive members are not entered, since nothing under them can be active.
SceneObject* SceneIndex::FindActiveAnywhere(const Siblings& among, std::string_view path) {
    if (SceneObject* found = FindActive(among, path)) return found;
    for (Transform* member : among.All())
        if (member->GetObject().IsActiveInHierarchy())
            if (SceneObject* found = FindActiveAnywhere(member->children, path)) return found;
    return nullptr;
}

SceneObject::SceneObject(std::string_view name) {
    Object::SetName(name);
    transform = &Engine::Create<Transform>();
    transform->owner = this;
    // The transform is always the first component. `Attach` and `UpdateActivity` count on that.
    components.push_back(transform);
}

SceneObject& SceneObject::Create(std::string_view name, Transform* parent) {
    SceneObject& object = TreeBuilder::NewTemplate(name);
    TreeBuilder::Place(object, parent);
    return object;
}

SceneObject* SceneObject::Find(std::string_view path) {
    const Siblings& roots = SceneIndex::Get().roots;
    return path.starts_with('/') ? SceneIndex::FindActive(roots, path.substr(1))
                                 : SceneIndex::FindActiveAnywhere(roots, path);
}

SceneObject* SceneObject::FindWithTag(std::string_view tag) {
    const auto& tagged = SceneIndex::Get().tagged;
    if (const auto found = tagged.find(tag); found != tagged.end())
        for (const auto& [id, object] : found->second)
            if (object->activeInHierarchy) return object;
    // Reached for an unknown tag, and also when every object that has the tag is inactive.
    return nullptr;
}

Object& SceneObject::Clone() const { return CloneUnder(nullptr); }

SceneObject& SceneObject::CloneUnder(Transform* parent) const {
    CopyMap copies;
    SceneObject& copy = TreeBuilder::Copy(*this, copies);
    copy.SetName(GetName() + "(Clone)");
    TreeBuilder::Place(copy, parent);
    return copy;
}

void SceneObject::SetName(std::string_view text) {
    // The name index of the siblings holds views into the names themselves, so it has to go before
    // the text changes.
    if (transform->home) transform->home->ForgetNames();
    Object::SetName(text);
}

void SceneObject::SetTag(std::string_view text) {
    // The check comes before any change, so a refused tag leaves both the object and the index as
    // they were.
    if (text != noTag) Tags::Check(text);
    auto& tagged = SceneIndex::Get().tagged;
    if (tag != noTag) tagged[tag].erase(GetInstanceId());
    tag = text;
    // The old entry was erased under the old tag above. An object that is no longer alive gets no
    // new entry, so the index does not gain a pointer to it.
    if (tag != noTag && IsAlive()) tagged[tag].emplace(GetInstanceId(), this);
}

void SceneObject::SetLayer(int value) {
    if (value < 0 || value >= Layers::count) return Log::Error("{} cannot have the layer {}", GetName(), value);
    layer = value;
}

void SceneObject::SetActive(bool value) {
    if (std::exchange(activeSelf, value) != value) RefreshTree();
}

// Only the root decides: one without a home is outside the scene, and `UpdateActivity` keeps it
// inactive for the same reason.
bool SceneObject::IsTemplate() const { return !transform->GetRoot().home; }

const std::string& SceneObject::GetSceneName() const { return transform->GetRoot().GetObject().sceneName; }

// The scene name is read from the root, so this keeps the whole tree. `Scene::DestroyObjectsOf`
// then no longer matches it.
void SceneObject::KeepAcrossScenes() { transform->GetRoot().GetObject().sceneName.clear(); }

Component& SceneObject::AddComponent(const Type& type) {
    Component& component = TreeBuilder::NewComponent(type);
    Add(component);
    return component;
}

void SceneObject::Add(Component& component) {
    Attach(component);
    component.OnAttach();
    component.Refresh();
}

// An object has exactly one transform. A plain `Transform` can be replaced by another transform,
// but one of a derived type cannot, and a dying object takes nothing.
void SceneObject::Attach(Component& component) {
    auto* successor = dynamic_cast<Transform*>(&component);
    if (IsDying() || (successor && typeid(*transform) != typeid(Transform))) {
        // A refused component still gets its owner, because `GetObject` and its name go through
        // it. It is destroyed here, so the caller has nothing to clean up.
        component.owner = this;
        Destroy(&component);
        throw Error("{} cannot take a {}", GetName(), NativeName(typeid(component)));
    }
    component.owner = this;
    if (!successor) return components.push_back(&component);

    // The successor takes the first slot and the object's pointer before the old transform hands
    // over its state, so nothing here refers to the old one when it is destroyed.
    Transform* previous = std::exchange(transform, successor);
    components.front() = successor;
    successor->TakeOver(*previous);
    Destroy(previous);
}

Component* SceneObject::GetComponent(const Type& type) const {
    // A component without a type is passed over here, though the template version can still find
    // it by its class.
    for (Component* component : components)
        if (component->GetType() && component->GetType()->IsA(type)) return component;
    return nullptr;
}

std::vector<Component*> SceneObject::GetComponents(const Type& type) const {
    std::vector<Component*> found = components;
    std::erase_if(found,
                  [&](Component* component) { return !component->GetType() || !component->GetType()->IsA(type); });
    return found;
}

std::vector<Component*> SceneObject::GetComponentsInChildren(const Type& type, bool includeInactive) const {
    std::vector<Component*> found;
    Walk(includeInactive, [&](SceneObject& object) {
        for (Component* component : object.GetComponents(type)) found.push_back(component);
        return false;
    });
    return found;
}

bool SceneObject::Walk(bool includeInactive, FunctionRef<bool(SceneObject&)> visit) const {
    if (visit(const_cast<SceneObject&>(*this))) return true;
    for (Transform* child : transform->Children()) {
        const SceneObject& object = child->GetObject();
        // Only descendants are tested. The object where the walk starts is visited even when it is
        // switched off.
        if ((includeInactive || object.activeSelf) && object.Walk(includeInactive, visit)) return true;
    }
    return false;
}

void SceneObject::Notify(FunctionRef<void(Component&)> hook) {
    // A hook may add or destroy components, so the loop runs over a copy. The conditions are read
    // again for each component: if a hook deactivates the object, the rest are not called.
    for (Component* component : std::vector(components))
        if (activeInHierarchy && component->created && !component->retired) Guarded([&] { hook(*component); });
}

void SceneObject::RaiseNoComponent(const std::type_info& type) const {
    throw Error("{} has no {}", GetName(), NativeName(type));
}

/// The whole tree knows its new state before any hook runs, so that hooks see it as it will be.
void SceneObject::RefreshTree() {
    std::vector<Component*> affected;
    UpdateActivity(affected);
    for (Component* component : affected) component->Refresh();
}

void SceneObject::UpdateActivity(std::vector<Component*>& affected) {
    const Transform* parent = transform->parent;
    // The parent's flag is already the new one, because the recursion goes from parent to child.
    const bool inActivePlace = parent ? parent->GetObject().activeInHierarchy : transform->home != nullptr;
    const bool wanted = activeSelf && inActivePlace && !IsDying();
    // If this flag stays the same, nothing below can change either. Switching on a child of an
    // inactive parent ends here.
    if (std::exchange(activeInHierarchy, wanted) == wanted) return;

    // A plain transform takes no hooks, and there is one on every object.
    const bool plain = typeid(*transform) == typeid(Transform);
    if (!components.empty()) affected.insert(affected.end(), components.begin() + plain, components.end());
    for (Transform* child : transform->Children()) child->GetObject().UpdateActivity(affected);
}

void SceneObject::Dismantle() {
    RefreshTree();

    // Every destruction hook of the tree runs before any reference into it lapses.
    for (Component* component : GetComponentsInChildren<Component>(true)) component->Retire();
    // Destroying a child changes the list, hence the copy. A child that has since gone or moved to
    // another parent is left alone.
    for (const Ref<Transform>& child : transform->CopyChildren())
        if (child && child->parent == transform) Destroy(&child->GetObject());

    // Takes the object out of the tag index, without passing through `Tags::Check`.
    SetTag(noTag);
    // A child that is still here began its own destruction earlier, and finishes it once this call has returned.
    for (const Ref<Transform>& child : transform->CopyChildren()) child->Link(nullptr, nullptr);
    if (transform->home) std::exchange(transform->home, nullptr)->Remove(*transform);
    transform->parent = nullptr;
    // The transform is one of these components, so they go only after the steps above have
    // finished with it.
    for (Component* component : std::vector(components)) Destroy(component);
}

}  // namespace Engine
