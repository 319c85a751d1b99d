#pragma once

#include "camera/culling/CameraCulling.h"
#include "core/config/AppConst.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Image.h"

namespace Velmor::Component {

/// Leaves its object's image to `CameraCulling`, outside debug mode. The image starts hidden.
class CullingRegister : public GameBehaviour {
    void OnAwake() override {
        if (AppConst::DebugMode) return;
        GetObject().RequireComponent<Engine::Image>().SetEnabled(false);
        target = std::make_shared<CameraCulling::Target>(GetObject(), GetTransform());
        CameraCulling::AddTarget(target);
    }

    void OnDestroyMe() override { CameraCulling::RemoveTarget(std::exchange(target, nullptr)); }

    std::shared_ptr<CameraCulling::Target> target;
};

}  // namespace Velmor::Component
