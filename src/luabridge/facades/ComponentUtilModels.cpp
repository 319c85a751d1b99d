/*
 * Sets outlines, fades, colours, animations and particle order on models. The methods differ in
 * how they treat a missing component: those that use Target with GetOrAddComponent create it,
 * those with a plain GetComponent pass over it, and those that use On raise.
 */
#include "camera/effects/ModelFade.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/render/Material.h"
#include "engine/render/ModelOutline.h"
#include "engine/render/ParticleRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/widgets/SkeletonGraphic.h"
#include "luabridge/facades/ComponentUtil.h"

using namespace Engine;

void ComponentUtil::SetModelOutline(bool bOutline, Transform* trans, Path path) {
    Transform* target = Target(__func__, trans, path);
    if (!target) return;
    SceneObject& model = target->GetObject();
    // Only an outline added here starts as OutlineVisible. One that SetModelOutlineColor or
    // SetModelOutlineWidth added earlier is found by this test and keeps the mode it has, so the
    // order of the calls matters.
    if (!model.GetComponent<ModelOutline>())
        model.AddComponent<ModelOutline>().mode = ModelOutline::Mode::OutlineVisible;
    // Switching off disables the component instead of removing it, so colour, width and mode are
    // still there when it is switched on again.
    model.RequireComponent<ModelOutline>().SetEnabled(bOutline);
}

void ComponentUtil::SetModelOutlineColor(float r, float g, float b, float a, Transform* trans, Path path) {
    if (Transform* target = Target(__func__, trans, path))
        target->GetObject().GetOrAddComponent<ModelOutline>().color = {r, g, b, a};
}

void ComponentUtil::SetModelOutlineWidth(float width, Transform* trans, Path path) {
    if (Transform* target = Target(__func__, trans, path))
        target->GetObject().GetOrAddComponent<ModelOutline>().width = width;
}

void ComponentUtil::SetModelOutlineMode(int mode, Transform* trans, Path path) {
    if (Transform* target = Target(__func__, trans, path))
        target->GetObject().GetOrAddComponent<ModelOutline>().mode = ModelOutline::Mode{mode};
}

void ComponentUtil::SetModelFade(bool bFade, Transform* trans, Path path) {
    Transform* target = Target(__func__, trans, path);
    if (!target) return;
    auto& fade = target->GetObject().GetOrAddComponent<ModelFade>();
    // Read before SetEnabled changes the state: the texture is reset when a fade that is already
    // on is asked for again, not when one is switched on from off or switched off.
    if (fade.IsEnabled() && bFade) fade.ResetEmissionTexture();
    fade.SetEnabled(bFade);
}

void ComponentUtil::SetModelColor(float r, float g, float b, float a, Transform* trans, Path path) {
    Transform* target = Target("SetModeColor", trans, path);
    // A missing renderer is passed over, but a renderer without a material raises.
    if (auto* renderer = target ? target->GetObject().GetComponent<SkinnedMeshRenderer>() : nullptr)
        Require(renderer->GetMaterial(), "the model's material").SetColor(Material::mainColor, {r, g, b, a});
}

void ComponentUtil::PlaySpineAni(Transform* trans, Path path, const std::string& aniName, bool loop) {
    Transform* target = Target(__func__, trans, path);
    // Plays on track 0, so each call addresses the same track.
    if (auto* figure = target ? target->GetObject().GetComponent<SkeletonGraphic>() : nullptr)
        figure->GetState()->SetAnimation(0, aniName, loop);
}

void ComponentUtil::SetParticleOrderInChildren(int value, bool recursive, Transform* trans, Path path) {
    if (Transform* target = Target(__func__, trans, path))
        for (auto* renderer : target->GetObject().GetComponentsInChildren<ParticleRenderer>(recursive))
            renderer->sortingOrder = value;
}

void ComponentUtil::SetParticleOrder(int value, Transform* trans, Path path) {
    if (auto* renderer = On<ParticleRenderer>(__func__, trans, path)) renderer->sortingOrder = value;
}

void ComponentUtil::PlayAnimation(Transform* trans, Path path) {
    if (auto* player = On<ClipPlayer>(__func__, trans, path)) player->Play();
}

void ComponentUtil::StopAnimation(Transform* trans, Path path) {
    if (auto* player = On<ClipPlayer>(__func__, trans, path)) player->Stop();
}
