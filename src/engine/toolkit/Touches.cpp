/*
 * Follows each pressed pointer as a contact that remembers the pressed element and its ancestors,
 * and sends touch and click signals up that chain. Press adds the contact to a lasting list;
 * Follow raises moves, and ends contacts whose pointer has lifted. Release ends a contact at once
 * and may turn it into a click, but leaves a dragged one to Follow. Chains hold Refs, so elements
 * destroyed on the way are skipped.
 */
#include "engine/toolkit/Touches.h"

#include <algorithm>

#include "engine/base/Lasting.h"
#include "engine/base/Loop.h"
#include "engine/input/Input.h"
#include "engine/toolkit/ListBox.h"
#include "engine/toolkit/PushButton.h"
#include "engine/toolkit/ScrollPane.h"

namespace Engine::Toolkit {
namespace {

/// The element and its ancestors.
using Chain = std::vector<Ref<Element>>;

struct Contact {
    int id;
    Vec2 position;
    Chain chain;  ///< As it was at the press.
};

template <class Kind>
Kind* NearestOf(const Chain& chain) {
    for (Element* element : chain)
        if (auto* match = dynamic_cast<Kind*>(element)) return match;
    return nullptr;
}

Context ContextOf(const Contact& contact) {
    return std::make_shared<EventContext>(
        EventContext{.initiator = contact.chain.front(), .position = contact.position, .touchId = contact.id});
}

void Bubble(const Contact& contact, Signal Element::* signal) {
    // One context is shared by the whole chain, so a listener that stops it keeps the signal from
    // the remaining ancestors.
    const Context context = ContextOf(contact);
    for (Element* element : contact.chain) {
        if (!element) continue;
        context->sender = element;
        (element->*signal)(context);
        if (context->stopped) return;
    }
}

void End(const Contact& contact) {
    if (auto* button = NearestOf<PushButton>(contact.chain)) button->SetHeld(false);
    Bubble(contact, &Element::onTouchEnd);
}

void ClickItem(const Contact& contact) {
    // The entry before a list in the chain is the item that was pressed. A press on the list
    // itself has no entry before it, hence the start at 1.
    for (std::size_t i = 1; i < contact.chain.size(); ++i) {
        auto* list = dynamic_cast<ListBox*>(contact.chain[i].Get());
        if (!list || !contact.chain[i - 1]) continue;
        const Context context = ContextOf(contact);
        context->sender = list;
        context->item = contact.chain[i - 1];
        list->onClickItem(context);
    }
}

/// The release must be over the pressed element, or anywhere over the button that it is a part of.
void Click(const Contact& contact, const PointerEvent& event) {
    auto* button = NearestOf<PushButton>(contact.chain);
    const Element* whole = button ? button : contact.chain.front().Get();
    if (!whole || !event.IsHovering(whole->GetObject())) return;
    // A disabled button swallows the click; a toggling one has turned over before onClick is
    // raised.
    if (button && !button->TakeClick()) return;
    Bubble(contact, &Element::onClick);
    ClickItem(contact);
}

/// Where that pointer is; none once it has lifted.
std::optional<Vec2> PositionOf(int id) {
    if (id == PointerEvent::mouseId) {
        // The mouse is followed only while there are no touches.
        const bool held = Input::Touches().empty() && Input::IsHeld(MouseButton::Left);
        return held ? std::optional(Input::PointerPosition()) : std::nullopt;
    }
    for (const Touch& touch : Input::Touches())
        if (touch.fingerId == id && !touch.IsOver()) return touch.position;
    return std::nullopt;
}

struct Contacts {
    Contacts() {
        Loop::Add(Phase::Pointer, [this] { Follow(); });
    }

    void Follow() {
        // The list is emptied first and refilled with those still down, so a listener that adds a
        // contact does not disturb the loop.
        for (Contact& contact : std::exchange(held, {})) {
            const std::optional<Vec2> position = PositionOf(contact.id);
            if (!position) {
                Guarded([&] { End(contact); });
                continue;
            }
            if (std::exchange(contact.position, *position) != *position)
                Guarded([&] { Bubble(contact, &Element::onTouchMove); });
            held.push_back(std::move(contact));
        }
    }

    std::vector<Contact> held;
};

}  // namespace

void Touches::Press(Element& target, const PointerEvent& event) {
    Contact contact{event.pointerId, event.position, {}};
    for (Element* element = &target; element; element = element->GetParent()) {
        contact.chain.emplace_back(element);
        const auto* container = dynamic_cast<Container*>(element);
        // A press halts the glide of the panes that it lies in.
        if (ScrollPane* pane = container ? container->GetScrollPane() : nullptr) pane->StopMovement();
    }
    // The list gets a copy, so the signals below work on a contact that changes to the list cannot
    // move or erase.
    Lasting<Contacts>().held.push_back(contact);
    if (auto* button = NearestOf<PushButton>(contact.chain)) button->SetHeld(true);
    Bubble(contact, &Element::onTouchBegin);
}

void Touches::Release(const PointerEvent& event) {
    auto& held = Lasting<Contacts>().held;
    const auto found = std::ranges::find(held, event.pointerId, &Contact::id);
    if (found == held.end()) return;
    if (event.dragging) {
        // The contact stays listed, so moves and the touch end still come from Follow, without a
        // click.
        if (auto* button = NearestOf<PushButton>(found->chain)) button->SetHeld(false);
        return;
    }
    Contact contact = std::move(*found);
    // Erased before the signals, so that Follow does not end it a second time.
    held.erase(found);
    contact.position = event.position;
    End(contact);
    Click(contact, event);
}

}  // namespace Engine::Toolkit
