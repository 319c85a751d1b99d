#pragma once

#include "core/framework/GameBehaviour.h"
#include "engine/render/CullingGroup.h"

namespace Engine {
class Image;
}

namespace Velmor::Component {

class TweenAnimation;

/// On a camera: shows and animates the registered marker images only while they are in its view. Idle in debug mode.
/// Main thread only.
class CameraCulling : public GameBehaviour {
public:
    struct Target {
        Target(Engine::SceneObject& object, const Engine::Transform& transform);

        Engine::Ref<Engine::Image> image;
        Engine::Ref<TweenAnimation> tweenAnim;  ///< May be null.
        Engine::BoundingSphere bound;
        bool shown = false;
    };

    static void AddTarget(std::shared_ptr<Target> target);
    static void RemoveTarget(const std::shared_ptr<Target>& target);

    /// Hands the targets' spheres to the group. The frame pass does so whenever the targets have changed.
    static void UpdateAll();

private:
    struct Registry;

    void OnAwake() override;
    void OnUpdate() override;
    void OnDestroyMe() override;

    static void OnStateChanged(int index, bool visible);
};

}  // namespace Velmor::Component
