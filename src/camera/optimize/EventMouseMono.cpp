/*
 * Tells whether a ray from the chosen camera through the pointer hits this component's object.
 */
#include "camera/optimize/EventMouseMono.h"

#include "camera/optimize/OptimizeMain.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

using namespace Engine;

bool EventMouseMono::IsUnderPointer() const {
    if (!OptimizeMain::useCamera) return false;
    const auto hit = Physics::Raycast(OptimizeMain::useCamera->ScreenPointToRay(Input::PointerPosition()));
    // Compares identity, so a hit on a child or on another object's collider does not count.
    return hit && &hit->GetObject() == &GetObject();
}
