/*
 * Registers the scene classes with the type system under the names that scripts use.
 * DescribeSceneTypes is the way in: it describes objects, components, transforms and the layer
 * functions in turn. Objects and components share one set of search methods, which
 * DescribeComponentSearch adds to the description it is handed. A name changed here breaks the
 * scripts that use it, even though the C++ code still builds.
 */
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "engine/types/Describer.h"

namespace Engine {
namespace {

// Has no data or behaviour; it gives the static layer functions a type to be registered under.
struct LayersScope {};

// This pair of overloads lets the search template below reach the object from either kind of
// `self`.
SceneObject& ObjectOf(SceneObject& object) { return object; }
SceneObject& ObjectOf(Component& component) { return component.GetObject(); }

/// Scripts ask an object or any of its components alike.
template <class T>
void DescribeComponentSearch(Describer<T> type) {
    // The return type is spelled out because a lambda would otherwise deduce a plain Transform and
    // try to return a copy.
    type.template Property<[](T& self) -> Transform& { return self.GetTransform(); }>("transform")
        .template Method<[](T& self, const Type& of) { return ObjectOf(self).GetComponent(of); }>("GetComponent")
        .template Method<[](T& self, const Type& of) {
            // Handed out as Ref handles and not bare pointers, since a script may destroy some of
            // the components while it still holds the list.
            const auto found = ObjectOf(self).GetComponents(of);
            return std::vector<Ref<Component>>(found.begin(), found.end());
        }>("GetComponents")
        .template Method<[](T& self, const Type& of, bool includeInactive) {
            // Collects the full list and takes its first entry, or null if nothing matches. The
            // trailing `false` is the default for `includeInactive`, so a script that leaves it
            // out searches active objects.
            const auto found = ObjectOf(self).GetComponentsInChildren(of, includeInactive);
            return found.empty() ? nullptr : found.front();
        }>("GetComponentInChildren", false)
        .template Method<[](T& self, const Type& of, bool includeInactive) {
            const auto found = ObjectOf(self).GetComponentsInChildren(of, includeInactive);
            return std::vector<Ref<Component>>(found.begin(), found.end());
        }>("GetComponentsInChildren", false);
}

void DescribeTransform(Types& types) {
    // A property given a getter alone is read-only, as `worldScale`, `parent` and `childCount`
    // are; the parent changes through `SetParent`. The values after a method's name are defaults
    // for its last parameters. They repeat those in Transform.h, because a member function pointer
    // does not carry them, so both places must change together. `children` uses CopyChildren, as a
    // script may move children while it walks them.
    types.Component<Transform>("Engine.Transform")
        .Property<&Transform::GetPosition, &Transform::SetPosition>("position")
        .Property<&Transform::GetRotation, &Transform::SetRotation>("rotation")
        .Property<&Transform::GetEulerAngles, &Transform::SetEulerAngles>("eulerAngles")
        .Property<&Transform::GetLocalPosition, &Transform::SetLocalPosition>("localPosition")
        .Property<&Transform::GetLocalRotation, &Transform::SetLocalRotation>("localRotation")
        .Property<&Transform::GetLocalEulerAngles, &Transform::SetLocalEulerAngles>("localEulerAngles")
        .Property<&Transform::GetLocalScale, &Transform::SetLocalScale>("localScale")
        .Property<&Transform::GetWorldScale>("worldScale")
        .Property<&Transform::GetForward, &Transform::SetForward>("forward")
        .Property<&Transform::GetRight>("right")
        .Property<&Transform::GetUp>("up")
        .Property<&Transform::GetParent>("parent")
        .Property<&Transform::GetChildCount>("childCount")
        .Property<&Transform::CopyChildren>("children")
        .Property<&Transform::GetSiblingIndex, &Transform::SetSiblingIndex>("siblingIndex")
        .Method<&Transform::SetParent>("SetParent", true)
        .Method<&Transform::Find>("Find")
        .Method<&Transform::Translate>("Translate")
        .Method<&Transform::Rotate>("Rotate")
        .Method<&Transform::LookAt>("LookAt", Vec3::up)
        .Method<&Transform::TransformPoint>("TransformPoint")
        .Method<&Transform::InverseTransformPoint>("InverseTransformPoint");
}

}  // namespace

void DescribeSceneTypes(Types& types) {
    // The chain of calls describes SceneObject first, and its result is what receives the shared
    // search methods. `activeSelf` can be read but not assigned; scripts change it through
    // `SetActive`.
    DescribeComponentSearch(
        types.Class<SceneObject, Object>("Engine.SceneObject")
            .Static<&SceneObject::Create>("New", nullptr)
            .Static<&SceneObject::Find>("Find")
            .Static<&SceneObject::FindWithTag>("FindWithTag")
            .Property<&SceneObject::GetTag, &SceneObject::SetTag>("tag")
            .Property<&SceneObject::GetLayer, &SceneObject::SetLayer>("layer")
            .Property<&SceneObject::IsActiveSelf>("activeSelf")
            .Property<&SceneObject::IsActiveInHierarchy>("activeInHierarchy")
            .Method<&SceneObject::SetActive>("SetActive")
            .Method<&SceneObject::CloneUnder>("Clone", nullptr)
            .Method<&SceneObject::KeepAcrossScenes>("KeepAcrossScenes")
            .Method<[](SceneObject& self, const Type& type) -> Component& { return self.AddComponent(type); }>(
                "AddComponent"));

    DescribeComponentSearch(types.Class<Component, Object>("Engine.Component")
                                .Property<&Component::IsEnabled, &Component::SetEnabled>("enabled", Authored | Scripted)
                                .Property<&Component::GetObject>("object")
                                .Method<&Component::StartRoutine>("StartRoutine")
                                .Method<&Component::StopAllRoutines>("StopAllRoutines"));
    // Leaves the base class usable as a search type while it cannot be added: NewComponent and the
    // content loader both refuse a type whose `createObject` is null.
    TypeOf<Component>().createObject = nullptr;

    DescribeTransform(types);

    types.Class<LayersScope>("Engine.Layers")
        .Static<&Layers::Find>("Find")
        .Static<&Layers::NameOf>("NameOf")
        .Static<[](const Rest<std::string>& names) {
            // Joined with OR, so a repeated name changes nothing: masks 1, 4 and 4 give 5, where a
            // sum would give 9. No names at all give 0, which selects no layer.
            int mask = 0;
            for (const std::string& name : names.values) mask |= Layers::MaskOf({name});
            return mask;
        }>("MaskOf");
}

}  // namespace Engine
