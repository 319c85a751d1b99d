/*
 * Announces the object to the scripts by name before it reports "Awake"; the events sent through
 * Report identify it by name and instance id.
 */
#include "luabridge/behaviours/CLuaComponent.h"

#include "core/util/Util.h"
#include "engine/scene/SceneObject.h"

namespace Velmor::Component {

void CLuaComponent::OnCreate() {
    if (Reports()) Utility::Util::CallLuaMethod("AddComponent", componentName, GetObject());
    Report("Awake");
}

void CLuaComponent::Report(std::string_view event) const {
    if (Reports()) Utility::Util::CallLuaMethod("CallTableFunc", componentName, GetObject().GetInstanceId(), event);
}

}  // namespace Velmor::Component
