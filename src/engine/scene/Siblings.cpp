/*
 * Keeps siblings in order in a vector where a removal leaves a null gap, so that no other member
 * has to shift. Each member's `siblingSlot` is its place in that vector, gaps included, and
 * `Renumber` closes the gaps before positions are read.
 */
#include "engine/scene/Siblings.h"

#include <algorithm>

#include "engine/scene/Transform.h"

namespace Engine {

std::span<Transform* const> Siblings::All() const {
    if (gaps > 0) Renumber();
    return slots;
}

Transform* Siblings::Named(std::string_view name) const {
    constexpr std::size_t few = 16;
    // Up to 16 slots, gaps included, are searched directly. An index that already exists is used
    // at any size.
    if (!byName && slots.size() <= few) {
        for (Transform* member : slots)
            if (member && member->GetName() == name) return member;
        return nullptr;
    }
    if (!byName) {
        byName = std::make_unique<std::unordered_map<std::string_view, Transform*>>(Count());
        // `emplace` keeps an entry that is there, so the first of several namesakes wins.
        for (Transform* member : All()) byName->emplace(member->GetName(), member);
    }
    const auto found = byName->find(name);
    return found == byName->end() ? nullptr : found->second;
}

std::size_t Siblings::IndexOf(const Transform& member) const {
    if (gaps > 0) Renumber();
    return member.siblingSlot;
}

void Siblings::Append(Transform& member) {
    // Without this, a list that is only appended to and removed from would grow forever. With 6
    // gaps in 10 slots, the 4 members close up and the new one gets slot 4.
    if (gaps > slots.size() / 2) Renumber();
    member.siblingSlot = slots.size();
    slots.push_back(&member);
    if (byName) byName->emplace(member.GetName(), &member);
}

void Siblings::Remove(Transform& member) {
    slots[member.siblingSlot] = nullptr;
    ++gaps;
    // An index with one entry more than the members left had no namesakes, so a single entry can
    // go.
    if (!byName) return;
    // With namesakes about, the next of that name is not known.
    if (byName->size() == Count() + 1)
        byName->erase(member.GetName());
    else if (Named(member.GetName()) == &member)
        ForgetNames();
}

void Siblings::Replace(Transform& member, Transform& successor) {
    successor.siblingSlot = member.siblingSlot;
    slots[member.siblingSlot] = &successor;
    // The index may still point at the replaced member.
    ForgetNames();
}

void Siblings::Move(Transform& member, std::size_t index) {
    index = std::min(index, Count() - 1);
    // `IndexOf` also closes the gaps, so the slot used below is the true position.
    if (IndexOf(member) == index) return;
    slots.erase(slots.begin() + static_cast<std::ptrdiff_t>(member.siblingSlot));
    slots.insert(slots.begin() + static_cast<std::ptrdiff_t>(index), &member);
    Renumber();
    // The move may have changed which namesake comes first.
    ForgetNames();
}

void Siblings::Renumber() const {
    std::erase(slots, nullptr);
    gaps = 0;
    for (std::size_t i = 0; i < slots.size(); ++i) slots[i]->siblingSlot = i;
}

}  // namespace Engine
