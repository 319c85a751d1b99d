/*
 * Switches the target on or off first, then sends it the message, if one is set.
 */
#include "engine/widgets/WidgetEvent.h"

#include "engine/scene/SceneObject.h"

namespace Engine {

void AuthoredCall::Run() const {
    if (target && active) target->SetActive(*active);
    if (target && !message.empty()) target->Notify([this](Component& part) { part.OnMessage(message, text); });
}

}  // namespace Engine
