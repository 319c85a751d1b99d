/*
 * Counts the colliders inside a building's trigger, so that the first to enter changes the shader
 * and the last to leave reverts it with the material that was kept.
 */
#include "simulation/buildings/StaticBuilding.h"

#include "camera/effects/ChangeMaterial.h"
#include "engine/base/Log.h"
#include "engine/render/Material.h"
#include "engine/scene/SceneObject.h"

using namespace Engine;

void StaticBuilding::OnTriggerEnter(Collider&) {
    Log::Info("StaticBuilding OnTriggerEnter");
    if (inside++ == 0) defaultMaterial = ChangeMaterial::ChangeShader(GetObject(), true);
}

void StaticBuilding::OnTriggerExit(Collider&) {
    Log::Info("StaticBuilding OnTriggerExit");
    // After OnDisable has zeroed the count, a late exit must not take it below zero.
    if (inside == 0) return;
    if (--inside == 0) ChangeMaterial::RevertShader(GetObject(), defaultMaterial);
}

// An object that is switched off hears of no exits.
void StaticBuilding::OnDisable() {
    // Disabling only this component keeps the count and the shader.
    if (GetObject().IsActiveInHierarchy() || GetObject().IsDying()) return;
    if (std::exchange(inside, 0) > 0) ChangeMaterial::RevertShader(GetObject(), defaultMaterial);
}
