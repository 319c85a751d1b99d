#pragma once

#include "engine/scene/Component.h"

namespace Velmor::Component {

enum class FollowType {
    ObjectFollowCamera,  ///< Parallax: the target's x is the camera's times `offset_x`.
    CameraFollowRole,    ///< The camera stands at the target plus the offsets, at its own depth.
};

struct FollowInfo {
    std::string itemName;
    FollowType followType = FollowType::ObjectFollowCamera;
    float offset_x = 0.2f;
    float offset_Y = 0;
    Engine::Ref<Engine::Transform> cameraTarget;
    Engine::Ref<Engine::Transform> followTarget;
};

/// Keeps objects and cameras in step, in the late phase.
class CObjectFollow : public Engine::Component {
public:
    /// Nothing when the name is taken. Without a camera, it is the main one.
    void AddItem(const std::string& name, FollowType type, float x, Engine::Transform* camera,
                 Engine::Transform* target);
    void RemoveItem(const std::string& name);

    std::vector<FollowInfo> follows;

private:
    void OnLateFrame() override;
};

}  // namespace Velmor::Component
