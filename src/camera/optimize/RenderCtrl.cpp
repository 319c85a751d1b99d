/*
 * Builds a plain mesh renderer beside each skinned one below its object, then enables one set and
 * disables the other. Both show methods go through `SetUp`, which does its work once, so they can
 * be called in any order and any number of times. The two lists match by index, and that pairing
 * lets `ShowMesh` carry materials from a skinned renderer to its copy.
 */
#include "camera/optimize/RenderCtrl.h"

#include <algorithm>

#include "camera/optimize/OptimizeMain.h"
#include "engine/animation/Animator.h"
#include "engine/scene/SceneObject.h"

namespace Velmor::SceneTool {

using namespace Engine;

namespace {

// The copy shares the source's parent, so the same local values put it in the same place. It
// starts disabled, so that both are not drawn together before `Show` decides.
MeshRenderer& StillCopyOf(const SkinnedMeshRenderer& skin) {
    const Transform& source = skin.GetTransform();
    SceneObject& object = SceneObject::Create(skin.GetName() + "_mr", source.GetParent());
    object.GetTransform().SetLocalScale(source.GetLocalScale());
    object.GetTransform().SetLocalPosition(source.GetLocalPosition());
    object.GetTransform().SetLocalRotation(source.GetLocalRotation());

    auto& copy = object.AddComponent<MeshRenderer>();
    copy.SetMesh(skin.GetSharedMesh());
    copy.SetMaterials(skin.GetSharedMaterials());
    copy.SetEnabled(false);
    return copy;
}

// Also true for a controller without clips, whose animator `ShowMesh` therefore stops.
bool NeverLoops(const AnimatorController& controller) {
    const auto clips = controller.GetClips();
    return std::none_of(clips.begin(), clips.end(), [](const AnimationClip* clip) { return clip->loop; });
}

}  // namespace

void RenderCtrl::SetUp() {
    // Lists that already hold copies, for instance authored ones, are kept as they are, and the
    // automatic enlarging below is skipped with the rest.
    if (std::exchange(bHadInit, true) || (renderers && !renderers->empty())) return;
    const auto skins = GetObject().GetComponentsInChildren<SkinnedMeshRenderer>();
    smrs = std::make_shared<decltype(smrs)::element_type>(skins.begin(), skins.end());
    if (!skins.empty()) renderers = std::make_shared<decltype(renderers)::element_type>();
    for (const SkinnedMeshRenderer* skin : skins) renderers->emplace_back(StillCopyOf(*skin));
    // Comes after the copies are made, so that the search for mesh renderers finds them too.
    ExpandMesh();
}

void RenderCtrl::ExpandMesh() {
    if (!std::exchange(bHadExpand, true)) OptimizeMain::ExpandMesh(&GetTransform(), extendSize);
}

void RenderCtrl::ShowSkinnedMesh() {
    SetUp();
    bSsmr = true;
    if (renderers) Show(true);
}

void RenderCtrl::ShowMesh() {
    SetUp();
    bSsmr = false;
    if (!renderers || GetObject().GetTag() == "LoopSkinMR") return;

    // Taken afresh on each call, because the skinned renderers' materials may have changed since
    // the copies were made.
    for (int i = 0; i < std::ssize(*renderers); ++i)
        (*renderers)[i]->SetMaterials(At(Require(smrs, "smrs"), i)->GetSharedMaterials());
    Show(false);
    for (Animator* animator : GetObject().GetComponentsInChildren<Animator>())
        if (animator->GetController() && NeverLoops(*animator->GetController())) animator->SetEnabled(false);
}

// Needs `renderers` to be non-null, which both callers check first.
void RenderCtrl::Show(bool skinned) const {
    for (const Ref<MeshRenderer>& copy : *renderers) copy->SetEnabled(!skinned);
    for (const Ref<SkinnedMeshRenderer>& skin : Require(smrs, "smrs")) skin->SetEnabled(skinned);
}

}  // namespace Velmor::SceneTool
