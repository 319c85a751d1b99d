/*
 * Passes a group's movement on to its members, and has each work out its visibility and alpha
 * again from the group's.
 */
#include "engine/toolkit/Group.h"

#include "engine/toolkit/Container.h"

namespace Engine::Toolkit {

void Group::OnChanged(Vec2 movedBy) {
    const Container* parent = GetParent();
    if (!parent) return;
    for (Element* member : parent->Children()) {
        if (!member->IsAlive() || member->GetGroup() != this) continue;
        member->SetOffset(member->GetOffset() + movedBy);
        member->ShowAppearance();
    }
}

}  // namespace Engine::Toolkit
