#pragma once

#include "engine/toolkit/Element.h"

namespace Engine::Toolkit {

/// Moves, hides and fades those of its siblings that name it as their group. It draws nothing itself.
class Group : public Element {
private:
    void OnChanged(Vec2 movedBy) override;
};

}  // namespace Engine::Toolkit
