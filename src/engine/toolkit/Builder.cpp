/*
 * Turns a package's content nodes into a tree of elements. Build is the recursive step: Begin
 * supplies the element, Fill loads a container, and AddChildren calls Build for each child.
 * Elements are noted in `made` as they are created, and the destructor destroys whatever is still
 * noted. Create therefore clears the list once the tree is complete, while Check leaves it filled.
 */
#include "engine/toolkit/Builder.h"

#include "engine/scene/SceneObject.h"
#include "engine/toolkit/Controller.h"
#include "engine/toolkit/Group.h"
#include "engine/toolkit/ListBox.h"
#include "engine/toolkit/Transition.h"
#include "engine/toolkit/UiPackage.h"
#include "engine/types/Authoring.h"

namespace Engine::Toolkit {
namespace {

// Bounds the recursion of Build, so that a component which contains itself ends in an error and
// not in a stack overflow. A child that comes `from` a component uses two levels, one for its own
// node and one for the component's.
constexpr int deepestNesting = 32;

std::vector<std::pair<std::string, ContentNode>> MembersOf(const ContentNode& node, std::string_view key) {
    const auto member = node.Find(key);
    // A missing key gives an empty list, so the loops in Fill need no test of their own.
    return member ? member->Members() : decltype(member->Members())();
}

// "icons/ok" names the item "ok" of the package "icons", while a bare "ok" belongs to the package
// at hand.
bool IsForeign(std::string_view item) { return item.find('/') != item.npos; }

}  // namespace

Element& Builder::Create(const UiPackage& package, std::string_view component) {
    Builder builder(false);
    Element& element = builder.BuildComponent(package, component);
    // Reached when nothing was thrown; from here on the caller owns the tree.
    builder.made.clear();
    return element;
}

void Builder::Check(const UiPackage& package, std::string_view component) {
    Builder(true).BuildComponent(package, component);
}

Builder::~Builder() {
    // An entry may have lapsed by its turn, for instance when its container was destroyed before
    // it, hence the test for null.
    for (const Element* element : made) Destroy(element ? &element->GetObject() : nullptr);
}

Element& Builder::BuildComponent(const UiPackage& package, std::string_view component) {
    const auto found = package.components.find(component);
    if (found == package.components.end()) throw Error("there is no such component");
    Element& element = Build(package, found->second);
    // Replaces any name that the component's own node gave. When the component is used as a child,
    // the outer Build may then rename it after the child's node.
    element.SetName(component);
    element.resourceUrl = fmt::format("{}{}/{}", UiPackage::scheme, package.GetName(), component);
    return element;
}

Element& Builder::Build(const UiPackage& package, const ContentNode& node) {
    // The matching decrement is skipped on a throw, which does no harm because the builder ends
    // with it.
    if (++depth > deepestNesting) node.Fail("the component contains itself, or is nested too deeply");
    Element& element = Begin(package, node);
    if (const auto name = node.Find("name")) element.SetName(name->Text());
    if (auto* container = dynamic_cast<Container*>(&element))
        Fill(package, *container, node);
    else
        LoadFields(element, node, {"type", "from", "name", "group"});
    --depth;
    return element;
}

Element& Builder::Begin(const UiPackage& package, const ContentNode& node) {
    const auto from = node.Find("from");
    if (from && !IsForeign(from->Text())) {
        if (!package.components.contains(from->Text())) from->Fail("there is no such component");
        return BuildComponent(package, from->Text());
    }
    // Passing `other` down makes the bare names inside that component resolve in its own package.
    // When checking, or when the package or item is not there, control falls through to a plain
    // element of the given type, or a Container.
    if (from && !checks) {
        const std::string_view item = from->Text();
        const std::size_t slash = item.find('/');
        const UiPackage* other = UiPackage::Find(item.substr(0, slash));
        if (other && other->components.contains(item.substr(slash + 1)))
            return BuildComponent(*other, item.substr(slash + 1));
        Log::Error("{} needs {}, which has not been added", package.GetName(), item);
    }
    const auto type = node.Find("type");
    return *made.emplace_back(Element::Make(type ? type->NamedType(TypeOf<Element>()) : TypeOf<Container>(), {}));
}

void Builder::Fill(const UiPackage& package, Container& container, const ContentNode& node) {
    // The children come first, since a container's text is that of one of them.
    if (const auto children = node.Find("children")) AddChildren(package, container, *children);
    LoadFields(container, node, {"type", "from", "name", "group", "children", "set", "controllers", "transitions"});
    if (const auto changes = node.Find("set")) ApplyChanges(container, *changes);

    // A bare item name on this node is completed with this package. A list that merely inherits
    // its item already has the full address, which contains a "/" and so is left alone.
    if (auto* list = dynamic_cast<ListBox*>(&container); list && node.Find("item") && !IsForeign(list->itemUrl)) {
        if (!package.components.contains(list->itemUrl)) node["item"].Fail("there is no such component");
        list->itemUrl = fmt::format("{}{}/{}", UiPackage::scheme, package.GetName(), list->itemUrl);
    }
    for (const auto& [name, pages] : MembersOf(node, "controllers")) {
        const auto controller = std::make_shared<Controller>(name, container, pages, package.references);
        container.controllers.push_back(controller);
        // Selecting each page once while checking brings out faults that would otherwise wait
        // until that page is shown.
        for (int page = 0; checks && page < controller->GetPageCount(); ++page) controller->SetSelectedIndex(page);
    }
    for (const auto& [name, steps] : MembersOf(node, "transitions"))
        container.transitions.push_back(std::make_shared<Transition>(name, container, steps));
}

void Builder::AddChildren(const UiPackage& package, Container& container, const ContentNode& children) {
    std::vector<std::pair<Element*, ContentNode>> members;
    for (const ContentNode& node : children.Elements()) {
        Element& child = container.AddChild(Build(package, node));
        if (const auto group = node.Find("group")) members.emplace_back(&child, *group);
    }
    // A second pass, because a child may name a group that is listed after it. A group cannot
    // itself join a group.
    for (const auto& [member, name] : members) {
        auto* group = dynamic_cast<Group*>(container.GetChild(name.Text()));
        if (!group || dynamic_cast<Group*>(member)) name.Fail("there is no such group to join");
        member->SetGroup(group);
    }
}

}  // namespace Engine::Toolkit
