/*
 * Lets scripts add components to scene objects and change the ones they have, from outlines, texts
 * and particle systems to materials, tags and layers. The functions keep no state in the manager
 * and act on the object they are given. Those built on GetComponent quietly do nothing, or answer
 * false, when the component is absent; those built on RequireComponent demand it. The Add
 * functions reuse a component that is already there, so calling them again does not pile up
 * copies.
 */
#include "camera/behaviours/ParticleReal.h"
#include "camera/optimize/RenderCtrl.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/StyledTextMesh.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/TextLabel.h"
#include "luabridge/facades/CSUtilManager.h"
#include "luabridge/outline/OutlineCustom.h"

using namespace Engine;

namespace {

template <class T>
void EmptyMaterialSlots(const SceneObject& root) {
    // The number of slots is kept and each is filled with an empty reference: a renderer with
    // three materials ends up with three empty slots.
    for (T* renderer : root.GetComponentsInChildren<T>())
        renderer->SetMaterials(std::vector<Ref<Material>>(renderer->GetSharedMaterials().size()));
}

}  // namespace

void CSUtilManager::AddParticleRealCom(SceneObject& object) { object.GetOrAddComponent<ParticleReal>(); }

void CSUtilManager::AddRenderCtrlCom(SceneObject& object) { object.GetOrAddComponent<Velmor::SceneTool::RenderCtrl>(); }

void CSUtilManager::AddBoxCollider(SceneObject& object) { object.GetOrAddComponent<BoxCollider>(); }

void CSUtilManager::AddOutlineCustom(SceneObject& object, Color color, int width) {
    // The returned label is not used; the call is made for its demand that one exists, before an
    // outline is added to the object.
    object.RequireComponent<TextLabel>();
    object.GetOrAddComponent<OutlineCustom>().ResetOutlineColorAndWidth(color, static_cast<float>(width));
}

void CSUtilManager::ResetOutlineCustom(SceneObject& object, Color color, int width) {
    if (auto* outline = object.GetComponent<OutlineCustom>())
        outline->ResetOutlineColorAndWidth(color, static_cast<float>(width));
}

void CSUtilManager::ChangeMeshRenerderState(SceneObject& object, bool state) {
    if (auto* renderer = object.GetComponent<MeshRenderer>()) renderer->SetEnabled(state);
}

// A missing text is written as an empty one, so passing nothing from a script clears the mesh.
void CSUtilManager::SetTextMeshProText(SceneObject& object, OptionalText str) {
    if (auto* mesh = object.GetComponent<StyledTextMesh>()) mesh->text = str.value_or("");
}

void CSUtilManager::SetTextMeshText(SceneObject& object, OptionalText str) {
    if (auto* mesh = object.GetComponent<TextMesh>()) mesh->text = str.value_or("");
}

bool CSUtilManager::CheckHadParticleSystemComponent(SceneObject& object) {
    return object.GetComponent<ParticleSystem>() != nullptr;
}

void CSUtilManager::SetObjDontDestroy(SceneObject& object) { object.KeepAcrossScenes(); }

void CSUtilManager::ResetStopFireParticleSys(Transform* transform) {
    if (!transform) return;
    // Direct children alone are visited, and those without a particle system are passed over. The
    // object itself must have one. It is activated last, when looping is already off throughout.
    for (const Transform* child : transform->Children())
        if (auto* system = child->GetObject().GetComponent<ParticleSystem>()) system->loop = false;
    transform->GetObject().RequireComponent<ParticleSystem>().loop = false;
    transform->GetObject().SetActive(true);
}

// The material goes from object2 to object1.
void CSUtilManager::WorldBoxResetMaterials(SceneObject& object1, SceneObject& object2) {
    object1.RequireComponent<SkinnedMeshRenderer>().SetMaterial(
        object2.RequireComponent<SkinnedMeshRenderer>().GetMaterial());
}

void CSUtilManager::ClearTransformMaterials(Transform& transform) {
    EmptyMaterialSlots<SkinnedMeshRenderer>(transform.GetObject());
    EmptyMaterialSlots<MeshRenderer>(transform.GetObject());
}

void CSUtilManager::SetTransAndChildsWithTag(Transform& transform, std::string_view tag) {
    for (Transform* member : transform.GetObject().GetComponentsInChildren<Transform>(true))
        member->GetObject().SetTag(tag);
}

void CSUtilManager::GObjChangeLayer(SceneObject& object, std::string_view layer) {
    // The name is resolved before the loop, so an unknown layer throws while the objects still
    // have their old layers.
    const int number = Layers::Find(layer);
    if (number < 0) throw Error("there is no layer \"{}\"", layer);
    for (Transform* member : object.GetComponentsInChildren<Transform>(true)) member->GetObject().SetLayer(number);
}
