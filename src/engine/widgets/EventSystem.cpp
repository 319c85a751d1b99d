/*
 * Turns the touches or mouse state of each frame into hover, press, click, drag and wheel calls on
 * scene components. A raycast through the sorted canvases finds the graphic under a pointer, and
 * the search for a handler then climbs from its object, so a press on a label can reach the button
 * around it. A pointer has to be moved before it presses or releases, since those steps read the
 * object and camera that the move found.
 */
#include "engine/widgets/EventSystem.h"

#include <algorithm>

#include "engine/base/Lasting.h"
#include "engine/base/Loop.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/GraphicRaycaster.h"

namespace Engine {
namespace {

/// The nearest object, from `object` upwards, that has an active handler of that kind.
template <class Handler>
SceneObject* Taker(SceneObject* object) {
    // An object whose handlers of this kind are all inactive is passed over, so a parent can take
    // the event in its place.
    for (Transform* at = object ? &object->GetTransform() : nullptr; at; at = at->GetParent())
        for (Component* component : at->GetObject().Components())
            if (component->IsActive() && dynamic_cast<Handler*>(component)) return &at->GetObject();
    return nullptr;
}

/// One finger or the mouse, from frame to frame.
class Pointer {
public:
    explicit Pointer(int id, Vec2 position) : event{.pointerId = id, .position = position} {}

    int GetId() const { return event.pointerId; }
    Vec2 GetPosition() const { return event.position; }
    bool IsDown() const { return down; }

    void MoveTo(Vec2 position) {
        // The exchange hands back the old position: going from (10, 10) to (14, 10) leaves a delta
        // of (4, 0).
        event.delta = position - std::exchange(event.position, position);
        const Graphic* hit = EventSystem::Raycast(position);
        const Canvas* canvas = hit ? hit->GetCanvas() : nullptr;
        camera = canvas ? canvas->GetEventCamera() : nullptr;
        Hover(hit ? &hit->GetObject() : nullptr);
    }

    /// Not in the frame of the release, whose last step is left for the end of the drag to read as a flick.
    void Drag() {
        if (!down || !dragged || event.delta == Vec2{}) return;
        if (!event.dragging) {
            // Measured from the press and not from the last frame, so slow movement adds up: with
            // steps of 4 pixels in one direction, the third reaches 12 and starts the drag.
            if (Distance(event.position, event.pressPosition) < EventSystem::dragThreshold) return;
            event.dragging = true;
            // When another object takes the drag, the pressed one gets its OnPointerUp now and the
            // click is dropped, as for a button inside a scrolled area. If one object takes both,
            // its press lasts until the release.
            if (event.pressed != dragged) Send(std::exchange(event.pressed, nullptr), &PressHandler::OnPointerUp);
            if (clicked != dragged) clicked = nullptr;
            Send(dragged, &DragHandler::OnBeginDrag);
        }
        Send(dragged, &DragHandler::OnDrag);
    }

    void Press() {
        down = true;
        event.pressPosition = event.position;
        event.pressCamera = camera;
        // Listeners run before the takers are looked for, so a handler that they switch off is no
        // longer found.
        EventSystem::AnyPress().RaiseGuarded(event);
        event.pressed = Taker<PressHandler>(event.over);
        clicked = Taker<ClickHandler>(event.over);
        dragged = Taker<DragHandler>(event.over);
        // With no press handler on the way up, the click taker stands in as the pressed object in
        // the event.
        if (!event.pressed) event.pressed = clicked;
        Send(event.pressed, &PressHandler::OnPointerDown);
    }

    void Release() {
        // A pointer that is not down stops here. UpdateMouse can therefore call this whenever the
        // button is up, and Leave can follow a finger's own release without a second OnPointerUp.
        if (!std::exchange(down, false)) return;
        Send(event.pressed, &PressHandler::OnPointerUp);
        // The release has to lead to the same taker as the press, though not to the same graphic:
        // sliding from a button's label to its background still clicks. The dragging flag is
        // cleared later, so a handler can tell a click that ends a drag.
        if (clicked && clicked == Taker<ClickHandler>(event.over)) Send(clicked, &ClickHandler::OnPointerClick);
        if (event.dragging) Send(dragged, &DragHandler::OnEndDrag);
        event.dragging = false;
        event.pressed = nullptr;
    }

    void Scroll(float notches) {
        event.wheel = notches;
        Send(Taker<WheelHandler>(event.over), &WheelHandler::OnScroll);
        // Cleared so that later events of this pointer do not carry the notches along.
        event.wheel = 0;
    }

    /// Ends a press without a click: the pointer is over nothing when it is released.
    void Leave() {
        // Emptied before the release, so its handlers see a pointer that hovers nothing, and kept
        // aside for the exits that follow.
        const auto left = std::exchange(event.hovered, {});
        event.over = nullptr;
        Release();
        for (const Ref<SceneObject>& object : left) Send(object, &HoverHandler::OnPointerExit);
    }

private:
    template <class Handler>
    void Send(SceneObject* object, void (Handler::*hook)(const PointerEvent&)) const {
        if (!object) return;
        object->Notify([&](Component& component) {
            if (auto* handler = dynamic_cast<Handler*>(&component); handler && component.IsActive())
                (handler->*hook)(event);
        });
    }

    void Hover(SceneObject* object) {
        // With nothing under the pointer, the list has to be empty too; otherwise objects are
        // still waiting for their exits.
        if (object ? event.over == object : event.hovered.empty()) return;
        event.over = object;
        // Both lists hold an object and all its parents. Going from one button to its neighbour in
        // a panel sends an exit to the first, then an enter to the second, and nothing to the
        // panel that they share.
        const auto before = std::exchange(event.hovered, {});
        for (Transform* at = object ? &object->GetTransform() : nullptr; at; at = at->GetParent())
            event.hovered.emplace_back(at->GetObject());

        for (const Ref<SceneObject>& old : before)
            if (old && !event.IsHovering(*old)) Send(old, &HoverHandler::OnPointerExit);
        for (const Ref<SceneObject>& now : event.hovered)
            if (std::ranges::find(before, now.Get(), &Ref<SceneObject>::Get) == before.end())
                Send(now, &HoverHandler::OnPointerEnter);
    }

    PointerEvent event;
    Ref<Camera> camera;
    Ref<SceneObject> clicked, dragged;  ///< Who would take a click or a drag of this press.
    bool down = false;
};

class Pointers {
public:
    Pointers() {
        Loop::Add(Phase::Pointer, [this] { Update(); });
        Physics::AddPointerCover([](Vec2 point) { return EventSystem::Raycast(point) != nullptr; });
    }

    std::optional<Pointer> mouse;  ///< From its first use until a finger comes down.

private:
    void Update() {
        // Fingers work the left button too, so the mouse rests while there are any.
        if (Input::Touches().empty()) return UpdateMouse();
        // The mouse gives way once: its press ends without a click, and what it hovered gets its
        // exits.
        if (auto resting = std::exchange(mouse, std::nullopt)) resting->Leave();
        for (const Touch& touch : Input::Touches()) UpdateFinger(touch);
    }

    void UpdateFinger(const Touch& touch) {
        if (touch.phase == TouchPhase::Began) fingers.emplace_back(touch.fingerId, touch.position);
        const auto finger = std::ranges::find(fingers, touch.fingerId, &Pointer::GetId);
        // A finger whose beginning did not come through here has no pointer, and is ignored.
        if (finger == fingers.end()) return;

        // A cancelled touch is neither moved nor released here, so Leave ends its press without a
        // click. An ended one is moved and released first, which leaves Leave with the hover
        // exits.
        if (touch.phase != TouchPhase::Canceled) finger->MoveTo(touch.position);
        if (touch.phase == TouchPhase::Began) finger->Press();
        if (touch.phase == TouchPhase::Moved) finger->Drag();
        if (touch.phase == TouchPhase::Ended) finger->Release();
        if (!touch.IsOver()) return;
        finger->Leave();
        fingers.erase(finger);
    }

    void UpdateMouse() {
        const bool pressed = Input::WasPressed(MouseButton::Left);
        const float notches = Input::WheelNotches();
        // An idle mouse costs no raycast. While its button is down it is followed even when still,
        // or its release would go unnoticed.
        if (!pressed && notches == 0 && Input::MouseAxes() == Vec2{} && !(mouse && mouse->IsDown())) return;

        if (!mouse) mouse.emplace(PointerEvent::mouseId, Input::PointerPosition());
        mouse->MoveTo(Input::PointerPosition());
        if (pressed) mouse->Press();
        // If the button went down and up within one frame, it is no longer held, and the release
        // follows the press at once.
        Input::IsHeld(MouseButton::Left) ? mouse->Drag() : mouse->Release();
        if (notches != 0) mouse->Scroll(notches);
    }

    std::vector<Pointer> fingers;
};

}  // namespace

bool PointerEvent::IsHovering(const SceneObject& object) const {
    return std::ranges::find(hovered, &object, &Ref<SceneObject>::Get) != hovered.end();
}

void EventSystem::Start() { Lasting<Pointers>(); }

Graphic* EventSystem::Raycast(Vec2 screenPoint, std::optional<Surface> surface) {
    const std::span<Canvas* const> canvases = Canvas::Sorted();
    // The canvas drawn last lies on top, so the walk goes backwards. A canvas without a raycaster
    // lets the point through to those behind it.
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        // The surface is read from the root, so a nested canvas counts with the one that holds it.
        if (surface && (*canvas)->GetRootCanvas().surface != *surface) continue;
        const auto* raycaster = (*canvas)->GetObject().GetComponent<GraphicRaycaster>();
        if (Graphic* hit = raycaster ? raycaster->Raycast(screenPoint) : nullptr) return hit;
    }
    return nullptr;
}

bool EventSystem::IsPointerOver(Surface surface) {
    const auto isOver = [&](Vec2 point) { return Raycast(point, surface) != nullptr; };
    if (!Input::Touches().empty()) return std::ranges::any_of(Input::Touches(), isOver, &Touch::position);
    const std::optional<Pointer>& mouse = Lasting<Pointers>().mouse;
    return mouse && isOver(mouse->GetPosition());
}

Event<const PointerEvent&>& EventSystem::AnyPress() {
    struct Holder {
        Event<const PointerEvent&> event;
    };
    return Lasting<Holder>().event;
}

}  // namespace Engine
