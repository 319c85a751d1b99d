/*
 * Builds object trees in two passes, from content or from an existing tree. The first pass makes
 * the objects and components and links them; the second fills in component fields, when whatever a
 * reference may name within the tree already exists. Loader holds the state of a load: the root,
 * and the components whose fields are still to be read. The result is a template outside the scene
 * until Place or PlaceChildren links it in and refreshes its activity.
 */
#include "engine/scene/TreeBuilder.h"

#include "engine/base/ScopeExit.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneIndex.h"

namespace Engine {

/// Makes every object and component first, so that a field may refer to one further down the file.
struct TreeBuilder::Loader final : Resolver {
    explicit Loader(const ContentNode& node) : outside(node.GetResolver()) {}

    void Build(const ContentNode& node, Transform* parent) {
        node.AllowOnly(
            {"name", "template", "tag", "layer", "active", "position", "rotation", "scale", "components", "children"});
        SceneObject& object = Begin(node);
        // Linking at once makes the root the owner of what has been built so far, so that Load can
        // discard an unfinished tree by destroying the root alone.
        if (parent)
            object.transform->Link(parent, &parent->children);
        else
            root = &object;

        if (const auto name = node.Find("name")) object.SetName(name->Text());
        if (const auto tag = node.Find("tag")) object.SetTag(tag->Text());
        if (const auto layer = node.Find("layer")) object.layer = Layers::Load(*layer);
        if (const auto active = node.Find("active")) object.activeSelf = active->Boolean();
        if (const auto position = node.Find("position")) object.transform->SetLocalPosition(position->As<Vec3>());
        if (const auto rotation = node.Find("rotation")) object.transform->SetLocalRotation(rotation->As<Quat>());
        if (const auto scale = node.Find("scale")) object.transform->SetLocalScale(scale->As<Vec3>());
        if (const auto components = node.Find("components"))
            AddComponents(object, *components, node.Find("template").has_value());
        // The transform is read from the object again, after the components, because one of them
        // may have taken the place of the plain transform.
        if (const auto children = node.Find("children"))
            for (const ContentNode& child : children->Elements()) Build(child, object.transform);
    }

    static SceneObject& Begin(const ContentNode& node) {
        const auto reference = node.Find("template");
        if (!reference) return NewTemplate("");
        const auto* source = static_cast<SceneObject*>(reference->Reference(TypeOf<SceneObject>()));
        if (!source) reference->Fail("a template expected");
        CopyMap copies;
        // The map is dropped after the copy; Copy has already used it to redirect references
        // within the copied tree.
        return Copy(*source, copies);
    }

    /// On a copy of a template, an entry changes the component of its type that is already there.
    void AddComponents(SceneObject& object, const ContentNode& list, bool changesExisting) {
        std::vector<Component*> added;
        for (const ContentNode& node : list.Elements()) {
            const Type& type = node["type"].NamedType(TypeOf<Component>());
            // On a copy, two entries of one type both change the component found first; on a fresh
            // object they make two components.
            Component* component = changesExisting ? object.GetComponent(type) : nullptr;
            if (!component) {
                if (!type.createObject) node.Fail(type.name + " cannot be added");
                component = added.emplace_back(&NewComponent(type));
                object.Attach(*component);
            }
            // The node is bound to this loader, so that references in its fields go through
            // Resolve when Load reads them.
            pending.emplace_back(component, node.With(this));
        }
        // Waits until the whole list is attached, so a hook can find the components listed after
        // its own. Components that came with a copied template had this call in Copy.
        for (Component* component : added) component->OnAttach();
    }

    Object* Resolve(std::string_view reference, const Type& type) override {
        // "#a/b" is looked up from the root of this tree as "a/b", and "#" alone is the root
        // itself. Any other reference goes to the resolver that the content came with, or gives
        // null if it had none.
        if (!reference.starts_with('#')) return outside ? outside->Resolve(reference, type) : nullptr;
        Transform* found = root->transform->Find(reference.substr(1));
        if (!found) return nullptr;
        // Also true when `type` is a base of SceneObject, so a field of type Object receives the
        // object and not one of its components.
        if (TypeOf<SceneObject>().IsA(type)) return &found->GetObject();
        return found->GetObject().GetComponent(type);
    }

    Resolver* outside;
    SceneObject* root = nullptr;
    std::vector<std::pair<Component*, ContentNode>> pending;
};

SceneObject& TreeBuilder::NewTemplate(std::string_view name) { return *new SceneObject(name); }

Component& TreeBuilder::NewComponent(const Type& type) {
    // A type that is registered without a way to create it, as types.cpp leaves Component itself,
    // is refused here.
    if (!type.createObject || !type.IsA(TypeOf<Component>())) throw Error("{} cannot be added to an object", type.name);
    return static_cast<Component&>(type.createObject());
}

SceneObject& TreeBuilder::Load(const ContentNode& node) {
    Loader loader(node);
    // Destroys the partial tree if Build or LoadFields throws. On success the exchange in the
    // return statement empties `root` before this runs.
    const ScopeExit discardUnfinished([&] { Destroy(loader.root); });
    loader.Build(node, nullptr);
    for (const auto& [component, fields] : loader.pending) LoadFields(*component, fields, {"type"});
    return *std::exchange(loader.root, nullptr);
}

SceneObject& TreeBuilder::Copy(const SceneObject& source, CopyMap& copies) {
    if (source.IsDying()) throw Error("{} is being destroyed, and cannot be copied", source.GetName());
    // Checked over the whole tree, inactive objects included, before anything is made, so a
    // refusal here leaves no half copy behind.
    for (const Component* component : source.GetComponentsInChildren<Component>(true))
        if (!component->GetType() || !component->GetType()->createObject)
            throw Error("the {} of {} cannot be copied", NativeName(typeid(*component)), component->GetName());

    Pairs components;
    SceneObject& copy = CopyObjects(source, copies, components);
    // Two separate loops: the hooks run on the complete tree, and then the fields are copied, with
    // a map that already holds the counterpart of each object and component.
    for (const auto& [from, to] : components) to->OnAttach();
    for (const auto& [from, to] : components) CopyFields(*from, *to, copies);
    return copy;
}

SceneObject& TreeBuilder::CopyObjects(const SceneObject& source, CopyMap& copies, Pairs& components) {
    SceneObject& copy = NewTemplate(source.GetName());
    copy.SetTag(source.tag);
    copy.layer = source.layer;
    copy.activeSelf = source.activeSelf;
    // Written directly, without the setters: a new transform starts out stale, so there is nothing
    // to invalidate, and no position hook runs.
    copy.transform->localPosition = source.transform->localPosition;
    copy.transform->localRotation = source.transform->localRotation;
    copy.transform->localScale = source.transform->localScale;
    copies.Add(source, copy);

    for (const Component* from : source.components) {
        Component* to = copy.transform;
        // A new object already has a plain Transform, so that one is paired with the source's and
        // not made again. A class derived from Transform fails the exact type test and is made and
        // attached like other components.
        if (typeid(*from) != typeid(Transform)) copy.Attach(*(to = &NewComponent(*from->GetType())));
        copies.Add(*from, *to);
        components.emplace_back(from, to);
    }
    for (const Transform* child : source.transform->Children())
        CopyObjects(child->GetObject(), copies, components).transform->Link(copy.transform, &copy.transform->children);
    return copy;
}

void TreeBuilder::Place(SceneObject& root, Transform* parent) {
    if (parent && (parent->GetObject().IsDying() || !parent->IsAlive())) {
        // The tree is destroyed before the throw, so the caller has given it up whether or not the
        // call succeeds.
        Destroy(&root);
        throw Error("{} is being destroyed, and takes no child", parent->GetName());
    }
    if (!parent) root.sceneName = SceneIndex::Get().activeScene;
    // SetParent would refuse to bring a template into the scene. Link has no such check and leaves
    // the local pose as it is.
    root.transform->Link(parent, parent ? &parent->children : &SceneIndex::Get().roots);
    root.RefreshTree();
}

void TreeBuilder::PlaceChildren(SceneObject& holder, std::string_view sceneName) {
    std::vector<Component*> affected;
    for (const Ref<Transform>& child : holder.transform->CopyChildren()) {
        child->GetObject().sceneName = sceneName;
        child->Link(nullptr, &SceneIndex::Get().roots);
        child->GetObject().UpdateActivity(affected);
    }
    Destroy(&holder);
    // Held back until the children are all roots, so that no component is refreshed while some of
    // its siblings still hang under the holder.
    for (Component* component : affected) component->Refresh();
}

}  // namespace Engine
