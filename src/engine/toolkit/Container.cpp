/*
 * Manages the child elements of a container, along with its controllers, transitions, title text
 * and overflow. Children hang under the transform that GetHolder returns, which changes from the
 * container's own to the scroll pane's content once a pane exists, so child access has to go
 * through it. AddChildAt is the common path for adding and reordering. Changes to the children
 * request a layout, and LayOut then fits the pane's content.
 */
#include "engine/toolkit/Container.h"

#include <algorithm>

#include "engine/base/Text.h"
#include "engine/scene/SceneObject.h"
#include "engine/toolkit/Controller.h"
#include "engine/toolkit/ScrollPane.h"
#include "engine/toolkit/Transition.h"
#include "engine/widgets/RectMask.h"

namespace Engine::Toolkit {
namespace {

constexpr std::string_view titleName = "title";

/// Takes touches, and draws nothing.
class Backing final : public Graphic {
    void BuildVertices(VertexStream&) override {}
};

template <class T>
std::shared_ptr<T> Named(const std::vector<std::shared_ptr<T>>& list, std::string_view name) {
    // The first match wins, so a controller or transition added later under a name already in use
    // cannot be reached by that name.
    const auto found = std::ranges::find(list, name, &T::name);
    return found == list.end() ? nullptr : *found;
}

}  // namespace

Transform& Container::GetHolder() const { return scrollPane ? *scrollPane->content : GetTransform(); }

std::vector<Element*> Container::Children() const {
    std::vector<Element*> children;
    // Objects without an Element are left out, so positions in this list can differ from sibling
    // indices in the hierarchy.
    for (const Transform* child : GetHolder().Children())
        if (auto* element = child->GetObject().GetComponent<Element>()) children.push_back(element);
    return children;
}

Element* Container::GetChild(std::string_view name) const {
    for (const Transform* child : GetHolder().Children())
        if (child->GetName() == name)
            if (auto* element = child->GetObject().GetComponent<Element>()) return element;
    return nullptr;
}

Element* Container::Find(std::string_view path) {
    if (path.empty()) return this;
    // "panel/ok" finds the child "panel" and then looks for "ok" inside it. The result is null if
    // "panel" is missing or is not a Container.
    const std::size_t slash = path.find('/');
    Element* child = GetChild(path.substr(0, slash));
    if (slash == path.npos) return child;
    auto* inner = dynamic_cast<Container*>(child);
    return inner ? inner->Find(path.substr(slash + 1)) : nullptr;
}

Element& Container::GetChildAt(int index) const { return *At(Children(), index); }

int Container::GetChildIndex(const Element& child) const {
    const std::vector<Element*> children = Children();
    const auto found = std::ranges::find(children, &child);
    return found == children.end() ? -1 : static_cast<int>(found - children.begin());
}

Element& Container::AddChildAt(Element& child, int index) {
    // A negative index is refused here, while one past the end means the last place. These checks
    // run before anything moves, so a refusal leaves the hierarchy as it was.
    if (index < 0) throw Error("index {} is out of range", index);
    if (child.IsDiscarded()) throw Error("{} has been discarded", child.GetName());
    if (GetTransform().IsUnder(child.GetTransform())) throw Error("{} cannot be put inside itself", child.GetName());
    Transform& moved = child.GetTransform();
    if (moved.GetParent() != &GetHolder()) {
        // Asked before the move, since GetParent would no longer lead to the previous container
        // afterwards.
        if (Container* previous = child.GetParent()) previous->RequestLayout();
        // False keeps the local pose, so the child takes up the same offsets in its new parent.
        moved.SetParent(&GetHolder(), false);
    }
    moved.SetSiblingIndex(index);
    RequestLayout();
    child.FollowStage();
    return child;
}

// The count is taken before the child is added, so it is the index of the last place. For a child
// already here it is one too many, which also means last.
Element& Container::AddChild(Element& child) { return AddChildAt(child, GetHolder().GetChildCount()); }

void Container::SetChildIndex(Element& child, int index) {
    if (child.GetParent() != this) throw Error("{} is not a child of {}", child.GetName(), GetName());
    AddChildAt(child, index);
}

void Container::RemoveChild(Element& child) {
    if (child.GetParent() != this) return;
    // The child is moved to the shelf and not destroyed, so it can be added again later.
    child.GetTransform().SetParent(&Shelf(), false);
    RequestLayout();
    child.FollowStage();
}

void Container::DiscardChildren() {
    // Children returns a separate list, so the loop is not upset when a Discard changes the
    // hierarchy.
    for (Element* child : Children())
        if (child->IsAlive()) child->Discard();
}

std::shared_ptr<Controller> Container::GetController(std::string_view name) const { return Named(controllers, name); }

std::shared_ptr<Transition> Container::GetTransition(std::string_view name) const { return Named(transitions, name); }

std::string Container::GetText() const {
    const Element* title = GetChild(titleName);
    return title ? title->GetText() : std::string();
}

void Container::SetText(std::string_view text) {
    if (Element* title = GetChild(titleName)) title->SetText(text);
}

bool Container::IsOpaque() const { return backing && backing->raycastTarget; }

void Container::SetOpaque(bool value) {
    // The backing is made the first time the container turns opaque. Turning it off later keeps
    // the component and just stops it from taking touches.
    if (value && !backing) backing = GetObject().AddComponent<Backing>();
    if (backing) backing->raycastTarget = value;
}

void Container::SetOverflow(Overflow value) {
    overflow = value;
    GetObject().GetOrAddComponent<RectMask>().SetEnabled(value != Overflow::Visible);
    const bool vertical = value == Overflow::ScrollVertical || value == Overflow::ScrollBoth;
    const bool horizontal = value == Overflow::ScrollHorizontal || value == Overflow::ScrollBoth;
    if (!scrollPane && (vertical || horizontal)) {
        // Collected before `scrollPane` is set, because from then on Children looks in the pane's
        // content, where these have yet to be moved.
        const std::vector<Element*> children = Children();
        scrollPane = GetObject().AddComponent<ScrollPane>();
        for (Element* child : children) child->GetTransform().SetParent(&GetHolder(), false);
        SetOpaque(true);
    }
    // A pane stays once it has been made: going back to Visible disables the mask and both
    // directions, but the children remain in the content.
    if (!scrollPane) return;
    scrollPane->vertical = vertical;
    scrollPane->horizontal = horizontal;
    RequestLayout();
}

ScrollPane* Container::GetScrollPane() const { return scrollPane; }

void Container::LayOut() {
    if (scrollPane) scrollPane->FitContent();
}

void Container::OnEnterStage() {
    for (const auto& transition : transitions)
        if (transition->playsOnStage) transition->Play();
}

void Container::OnLeaveStage() {
    // A transition that was started by other means and is not marked `playsOnStage` is not stopped
    // here.
    for (const auto& transition : transitions)
        if (transition->playsOnStage) transition->Stop();
}

}  // namespace Engine::Toolkit
