/*
 * Writes one height into the properties of each renderer found, at start and at each reset; a
 * renderer added later gets it at the next reset.
 */
#include "camera/probes/PlannerOnlySetHigh.h"

#include "camera/probes/PlannerShadowSet.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"

using namespace Engine;

void PlannerOnlySetHigh::ResetShadowHigh(float high) {
    // The global height is copied, so later changes to it are not followed.
    onlyHigh = high == 0 ? Shader::Globals().GetFloat(PlannerShadowSet::heightProperty) : high;
    Apply();
}

void PlannerOnlySetHigh::Apply() const {
    for (Renderer* renderer : GetObject().GetComponentsInChildren<Renderer>())
        renderer->properties.SetFloat(PlannerShadowSet::heightProperty, onlyHigh);
}
