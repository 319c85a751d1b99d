/*
 * Late in each frame, the ray's two end points are worked out anew and handed to a line renderer.
 */
#include "camera/tools/TestRaycast.h"

#include "engine/base/Device.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/SceneObject.h"

using namespace Engine;

void TestRaycast::OnLateFrame() {
    const Camera* camera = Device::Current().platform == Platform::Editor ? Camera::Main() : nullptr;
    if (!camera) return;
    // Created on first use as a child of this object, so outside the editor no extra object
    // appears.
    if (!line) {
        line = SceneObject::Create("PointerRay", &GetTransform()).AddComponent<LineRenderer>();
        line->color = {1, 0, 0};
    }
    const Ray ray = camera->ScreenPointToRay(Input::PointerPosition());
    line->positions = {ray.origin, ray.GetPoint(camera->farClipPlane)};
}
