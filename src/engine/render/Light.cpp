/*
 * Keeps enabled lights in a shared set, which `Brightest` scans for those whose mask shares a
 * layer; of equally bright lights, the first found wins.
 */
#include "engine/render/Light.h"

#include "engine/render/ActiveSet.h"

namespace Engine {

Light* Light::Brightest(int layerMask) {
    Light* brightest = nullptr;
    for (Light* light : ActiveSet<Light>::All())
        if ((light->cullingMask & layerMask) && (!brightest || light->intensity > brightest->intensity))
            brightest = light;
    return brightest;
}

void Light::OnEnable() { ActiveSet<Light>::Add(*this); }

void Light::OnDisable() { ActiveSet<Light>::Remove(*this); }

}  // namespace Engine
