/*
 * Keeps two process-wide lists of named managers, finds entries by name and passes the frame ticks
 * on to them. Both lists are vectors, so the order of registration is also the order of ticking.
 * Routines are handed to the entry component, and the three scene lookups are cached in each
 * instance.
 */
#include "core/framework/BaseBehaviour.h"

#include "core/framework/BaseManager.h"
#include "core/framework/BaseObject.h"
#include "core/framework/ManagementCenter.h"
#include "core/startup/Main.h"
#include "engine/base/Lasting.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/types/Type.h"
#include "engine/widgets/Canvas.h"

using Velmor::Manager::BaseManager;

namespace {

// Serves both lists, since the returned pointer takes its type from the entry. The first match
// wins, and no match gives null.
template <class Entries>
auto* Named(const Entries& entries, std::string_view name) {
    const auto found =
        std::find_if(entries.begin(), entries.end(), [&](const auto& entry) { return entry.name == name; });
    return found == entries.end() ? nullptr : found->manager;
}

}  // namespace

auto BaseBehaviour::Managers() -> std::vector<Entry<BaseManager>>& {
    return Engine::Lasting<std::vector<Entry<BaseManager>>>();
}

auto BaseBehaviour::ExtManagers() -> std::vector<Entry<BaseObject>>& {
    return Engine::Lasting<std::vector<Entry<BaseObject>>>();
}

// Without a colon `rfind` gives `npos`, and adding 1 wraps it to 0, so a bare name comes back
// whole. "A::B" gives "B".
std::string BaseBehaviour::NameOf(const std::type_info& type) {
    const std::string name = Engine::NativeName(type);
    return name.substr(name.rfind(':') + 1);
}

BaseManager* BaseBehaviour::GetManager(std::string_view managerName) { return Named(Managers(), managerName); }

BaseObject* BaseBehaviour::GetExtManager(std::string_view componentName) { return Named(ExtManagers(), componentName); }

void BaseBehaviour::OnUpdate(float deltaTime) {
    // The flag is read on each pass, so a manager can switch its tick on or off while running.
    for (const auto& [name, manager] : Managers())
        if (manager->isOnUpdate) manager->OnUpdate(deltaTime);
    for (const auto& [name, manager] : ExtManagers())
        if (manager->isOnUpdate) manager->OnUpdate(deltaTime);
}

void BaseBehaviour::OnLateUpdate(float deltaTime) {
    for (const auto& [name, manager] : Managers())
        if (manager->isOnLateUpdate) manager->OnLateUpdate(deltaTime);
}

Engine::Routine BaseBehaviour::StartCoroutine(Engine::Routine routine) {
    return Engine::Require(ManagementCenter::main(), "the entry component").StartRoutine(std::move(routine));
}

Engine::Canvas* BaseBehaviour::uiCanvas() {
    if (cachedUiCanvas) return cachedUiCanvas;
    // When the object is absent, null is stored and the next call searches again.
    const Engine::SceneObject* object = Engine::SceneObject::Find("/MainGame/UICanvas");
    return cachedUiCanvas = object ? object->GetComponent<Engine::Canvas>() : nullptr;
}

Engine::SceneObject* BaseBehaviour::battleScene() {
    if (!cachedBattleScene) cachedBattleScene = Engine::SceneObject::Find("/MainGame/BattleScene");
    return cachedBattleScene;
}

Engine::Camera* BaseBehaviour::battleCamera() {
    if (!cachedBattleCamera) cachedBattleCamera = Engine::Camera::Main();
    return cachedBattleCamera;
}
