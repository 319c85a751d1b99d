/*
 * Turns the contacts found during steps into enter, stay and exit hooks. Additions gather in
 * `found`; Report compares them with `reported`, what the hooks have been told so far, and brings
 * that up to date. Remove ends a collider's contacts at once, and may be called from within a hook
 * that Report is sending.
 */
#include "engine/physics/ContactList.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

// Indexed by the value of Stage, so both tables must keep its order.
constexpr std::array triggerHooks{&Component::OnTriggerEnter, &Component::OnTriggerStay, &Component::OnTriggerExit};
constexpr std::array collisionHooks{&Component::OnCollisionEnter, &Component::OnCollisionStay,
                                    &Component::OnCollisionExit};

/// To the collider's object, and to its body's when that is another.
void Notify(Collider& collider, FunctionRef<void(Component&)> hook) {
    const Rigidbody* body = collider.GetRigidbody();
    collider.GetObject().Notify(hook);
    if (body && &body->GetObject() != &collider.GetObject()) body->GetObject().Notify(hook);
}

}  // namespace

void ContactList::AddCollision(Collider& a, Collider& b, Vec3 point, Vec3 normal) { Add({a, b, false, point, normal}); }

void ContactList::AddOverlap(Collider& a, Collider& b) { Add({a, b, true}); }

void ContactList::Add(const Contact& contact) {
    const int a = contact.a.GetInstanceId(), b = contact.b.GetInstanceId();
    // Sorted ids give a pair one key in either order: 7 and 3 become 3, 7. The first contact added
    // for a key stays, so later points of the same pair are ignored.
    found.try_emplace({std::min(a, b), std::max(a, b), contact.isOverlap}, contact);
}

// Any hook may remove colliders, so neither map is walked while one runs.
void ContactList::Report() {
    // Empties `found` first, so what is added while hooks run counts for the next report.
    const std::map<Key, Contact> touching = std::exchange(found, {});

    std::vector<Key> ended;
    for (const auto& [key, contact] : reported)
        if (!touching.contains(key)) ended.push_back(key);
    // An earlier hook may have removed the entry through Remove, which has then sent its exit;
    // extract comes back empty and it is not sent twice.
    for (const Key& key : ended)
        if (const auto entry = reported.extract(key)) Send(entry.mapped(), Stage::Exit);

    for (const auto& [key, contact] : touching) {
        if (!contact.a || !contact.b || !contact.a->IsActive() || !contact.b->IsActive()) continue;
        // Recorded before the hooks run, so that a Remove from inside one finds the contact and
        // ends it.
        const bool isNew = reported.insert_or_assign(key, contact).second;
        Send(contact, isNew ? Stage::Enter : Stage::Stay);
    }
}

void ContactList::Remove(Collider& collider) {
    std::vector<Contact> ended;
    std::erase_if(reported, [&](const auto& entry) {
        const bool involved = entry.second.a == &collider || entry.second.b == &collider;
        if (involved) ended.push_back(entry.second);
        return involved;
    });
    // Sent once the entries are gone, so a hook that calls Remove again finds nothing left to end.
    for (const Contact& contact : ended) Send(contact, Stage::Exit);
}

void ContactList::Send(const Contact& contact, Stage stage) {
    const auto tell = [&, hook = static_cast<std::size_t>(stage)](Collider* self, Collider* other, Vec3 normal) {
        // One that the first hook has removed has been told of the end already.
        if (!self || !other || (stage != Stage::Exit && !(self->IsActive() && other->IsActive()))) return;
        Notify(*self, [&](Component& component) {
            if (contact.isOverlap)
                (component.*triggerHooks[hook])(*other);
            else
                (component.*collisionHooks[hook])({*other, contact.point, normal});
        });
    };
    tell(contact.a, contact.b, contact.normal);
    tell(contact.b, contact.a, -contact.normal);
}

}  // namespace Engine
