/*
 * Turns an element's offset, anchor, size, stretch and pivot into its rectangle, and its alpha,
 * visibility and group into what is seen. The setters of the place go through Adjust, those of the
 * appearance through ShowAppearance, and both end in OnChanged, by which a Group carries its
 * members along. A new element starts under the inactive shelf, and FollowStage runs the hooks
 * when it has come onto the stage or left it.
 */
#include "engine/toolkit/Element.h"

#include "engine/base/Lasting.h"
#include "engine/render/Camera.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "engine/toolkit/Container.h"
#include "engine/toolkit/Group.h"
#include "engine/toolkit/Stage.h"
#include "engine/toolkit/Touches.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/CanvasGroup.h"

namespace Engine::Toolkit {
namespace {

/// From a share of a box measured from the top to one measured from the bottom.
Vec2 FromBottom(Vec2 share) { return {share.x, 1 - share.y}; }

}  // namespace

void Emit(const Signal& signal, Element& sender) {
    // The context is only made when somebody listens.
    if (signal.Count() > 0) signal(std::make_shared<EventContext>(EventContext{.sender = sender, .initiator = sender}));
}

Transform& Element::Shelf() {
    struct Holder {
        Ref<SceneObject> object;
    };
    Ref<SceneObject>& shelf = Lasting<Holder>().object;
    if (!shelf) {
        shelf = SceneObject::Create("Off Stage");
        shelf->SetActive(false);
        shelf->KeepAcrossScenes();
    }
    return shelf->GetTransform();
}

Element& Element::Make(const Type& type, std::string_view name) {
    // Checked here because the static_cast below does not check the type.
    if (!type.IsA(TypeOf<Element>())) throw Error("{} is not an element of the toolkit", type.name);
    SceneObject& object = SceneObject::Create(name.empty() ? type.ShortName() : name, &Shelf());
    object.SetLayer(Layers::ui);
    return static_cast<Element&>(object.AddComponent(type));
}

Element* Element::Nearest(const Transform* transform) {
    return transform ? transform->GetObject().GetComponentInParent<Element>() : nullptr;
}

void Element::OnAttach() {
    Widget::OnAttach();
    Place();
}

SceneObject& Element::AddPart(std::string_view name) {
    SceneObject& part = SceneObject::Create(name, &GetTransform());
    part.SetLayer(Layers::ui);
    RectTransform::On(part).Stretch();
    return part;
}

// Starts one transform up, so that it does not find itself, and climbs past objects that carry no
// element, such as a container's holder.
Container* Element::GetParent() const { return dynamic_cast<Container*>(Nearest(GetTransform().GetParent())); }

bool Element::IsOnStage() const { return Stage::Holds(*this); }

void Element::RemoveFromParent() {
    if (Container* parent = GetParent()) parent->RemoveChild(*this);
}

void Element::Discard() {
    if (discarded) return;
    // The whole subtree is marked first, so a later Discard of anything in it returns at once.
    for (Element* element : GetObject().GetComponentsInChildren<Element>(true)) element->discarded = true;
    DestroyLater(&GetObject());
    RemoveFromParent();
}

void Element::FollowStage() {
    for (Element* element : GetObject().GetComponentsInChildren<Element>(true)) {
        // An earlier hook may have moved or destroyed it.
        if (!element->IsAlive()) continue;
        const bool onStage = element->IsOnStage();
        // The new state is stored before the hook runs, so a FollowStage called from within the
        // hook does not run the same one again.
        if (std::exchange(element->toldOnStage, onStage) == onStage) continue;
        onStage ? element->OnEnterStage() : element->OnLeaveStage();
    }
}

Vec2 Element::GetParentSize() const {
    const RectTransform* outer = RectTransform::Of(GetTransform().GetParent());
    // Without a rectangle above, the size is zero and the stretch adds nothing.
    return outer ? outer->GetRect().Size() : Vec2{};
}

void Element::Adjust(Vec2& field, Vec2 value) {
    if (!IsFinite(value)) throw Error("the place given to {} is not finite", GetName());
    // An equal value asks for no layout, so a ListBox that sets the same offsets again while it
    // lays out does not start another one.
    if (field == value) return;
    // `field` may be `offset` itself, so the old value is kept to work out the movement. A change
    // of any other field reports a movement of zero.
    const Vec2 before = offset;
    field = value;
    Place();
    if (Container* parent = GetParent()) parent->RequestLayout();
    OnChanged(offset - before);
}

void Element::Place() {
    RectTransform& box = GetRectTransform();
    // The parent's free share, 1 - stretch, is divided by the anchor. With the anchor (1, 0) and
    // the stretch (0.5, 0) the box runs from (0.5, 1) to (1, 1), which is the right half of the
    // parent's top edge.
    const Vec2 lowerAnchor = FromBottom(anchor) * (Vec2{1, 1} - stretch);
    box.SetAnchorMin(lowerAnchor);
    box.SetAnchorMax(lowerAnchor + stretch);
    box.SetPivot(FromBottom(pivot));
    box.SetSizeDelta(ownSize);
    // The rectangle is placed by its pivot, with y running up. With the offset (10, 20), the
    // anchor (0, 0), the pivot (0.5, 0.5) and an own size of (100, 40), this gives (60, -40).
    box.SetAnchoredPosition((offset + (pivot - anchor) * ownSize) * Vec2{1, -1});
}

void Element::Center() {
    SetAnchor({0.5f, 0.5f});
    SetOffset({});
}

void Element::SetRotation(float degrees) {
    rotation = degrees;
    // Negated because a positive angle about z turns anticlockwise.
    GetTransform().SetLocalEulerAngles({0, 0, -degrees});
}

void Element::SetAlpha(float value) {
    if (std::exchange(alpha, value) != value) ShowAppearance();
}

void Element::SetVisible(bool value) {
    if (std::exchange(visible, value) == value) return;
    ShowAppearance();
    if (Container* parent = GetParent()) parent->RequestLayout();
}

Group* Element::GetGroup() const { return group; }

void Element::SetGroup(Ref<Group> value) {
    if (value && dynamic_cast<Group*>(this)) throw Error("a group cannot be a member of a group");
    group = value;
    ShowAppearance();
}

void Element::ShowAppearance() {
    const float shown = alpha * (group ? group->alpha : 1);
    // A CanvasGroup is added only once something fades, but one that exists is still written to,
    // or an alpha that returns to 1 would stay faded. An alpha of 0.5 in a group of 0.5 gives
    // 0.25.
    if (shown != 1 || GetObject().GetComponent<CanvasGroup>())
        GetObject().GetOrAddComponent<CanvasGroup>().alpha = shown;
    GetObject().SetActive(visible && (!group || group->visible));
    // No movement, so a group has its members update their appearance and leaves them in place.
    OnChanged({});
}

Vec2 Element::GetScreenCenter() const {
    // Pending layouts would otherwise leave the rectangle out of date.
    FlushLayouts();
    const Canvas* canvas = GetCanvas();
    return GetRectTransform().GetScreenRect(canvas ? canvas->GetEventCamera() : nullptr).Center();
}

void Element::OnPointerDown(const PointerEvent& event) { Touches::Press(*this, event); }

void Element::OnPointerUp(const PointerEvent& event) { Touches::Release(event); }

}  // namespace Engine::Toolkit
