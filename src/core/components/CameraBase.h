#pragma once

#include "core/framework/GameBehaviour.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

namespace Velmor::Component {

/// The base of a camera rig. Its child "Camera" delivers no pointer events.
class CameraBase : public GameBehaviour {
protected:
    void OnAwake() override {
        if (const Engine::Transform* child = GetTransform().Find("Camera"))
            child->GetObject().RequireComponent<Engine::Camera>().eventMask = 0;
    }
};

}  // namespace Velmor::Component
