/*
 * Records a pointer to each size along with its starting value, then writes that value times the
 * scale. Working from the recorded values keeps repeated scalings from compounding.
 */
#include "core/components/CParticleScale.h"

#include "engine/render/ParticleRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"

namespace Velmor::Component {

using namespace Engine;

namespace {

// The shape decides which fields count as the emitter's size; any shape that is neither a box nor
// a mesh uses the radius.
std::vector<float*> SizesOf(ParticleEmitter& emitter) {
    using enum ParticleEmitter::Shape;
    if (emitter.shape == Box) return {&emitter.scale.x, &emitter.scale.y, &emitter.scale.z};
    const bool fromMesh =
        emitter.shape == Mesh || emitter.shape == MeshRenderer || emitter.shape == SkinnedMeshRenderer;
    return {fromMesh ? &emitter.normalOffset : &emitter.radius};
}

}  // namespace

void CParticleScale::OnCreate() {
    const auto record = [this](Engine::Component* owner, const std::vector<float*>& values) {
        for (float* value : values) initSizes.push_back({owner, value, *value});
    };
    for (ParticleSystem* system : GetObject().GetComponentsInChildren<ParticleSystem>(true)) {
        record(system, {&system->startSize, &system->startSpeed});
        if (auto* renderer = system->GetObject().GetComponent<ParticleRenderer>())
            record(renderer, {&renderer->lengthScale, &renderer->velocityScale});
        record(system, SizesOf(system->emitter));
    }
}

void CParticleScale::SetScale(float scale) {
    // With nothing recorded, the object's own transform is left alone too.
    if (initSizes.empty()) return;
    isScaled = true;
    GetTransform().SetLocalScale(Vec3::one * scale);
    // Each pointer leads into its owner, so the owner is checked before the write. A starting size
    // of 4 becomes 8 at scale 2, and 12 at a following scale 3.
    for (const Setting& setting : initSizes)
        if (setting.owner) *setting.value = setting.initial * scale;
}

void CParticleScale::ResetScale() {
    if (isScaled) SetScale(1);
    isScaled = false;
}

}  // namespace Velmor::Component
