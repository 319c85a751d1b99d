/*
 * Looks up the host object and its entry component on demand, and keeps both in static references
 * that are filled again when empty.
 */
#include "core/framework/ManagementCenter.h"

#include "core/startup/Main.h"
#include "engine/scene/SceneObject.h"

Engine::SceneObject* ManagementCenter::managerObject() {
    static Engine::Ref<Engine::SceneObject> cached;
    if (!cached) cached = Engine::SceneObject::FindWithTag("GameManager");
    return cached;
}

Main* ManagementCenter::main() {
    static Engine::Ref<Main> cached;
    if (!cached && managerObject()) cached = managerObject()->GetComponent<Main>();
    return cached;
}
