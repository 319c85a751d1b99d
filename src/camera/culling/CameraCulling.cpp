/*
 * Keeps one shared list of targets and mirrors it into a culling group, which reports when a
 * sphere enters or leaves the camera's view. Adding or removing a target only marks the list as
 * changed; the next update hands the spheres over, and the group's callback then switches images
 * and animations. The list outlives the component, so a later camera takes over the same targets.
 */
#include "camera/culling/CameraCulling.h"

#include "core/components/TweenAnimation.h"
#include "core/config/AppConst.h"
#include "engine/base/Lasting.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Image.h"

namespace Velmor::Component {

using namespace Engine;

struct CameraCulling::Registry {
    std::vector<std::shared_ptr<Target>> targets;
    bool changed = false;

    Ref<CullingGroup> cullingGroup;
    // Matches the spheres by index as of the last `UpdateAll`, even if `targets` has changed
    // since.
    std::vector<std::weak_ptr<Target>> cullingPoints;  ///< Whose each of the group's spheres is.
};

CameraCulling::Target::Target(SceneObject& object, const Transform& transform)
    : image(object.GetComponent<Image>()),
      tweenAnim(object.GetComponent<TweenAnimation>()),
      bound{transform.GetPosition(), 1} {}

void CameraCulling::AddTarget(std::shared_ptr<Target> target) {
    Lasting<Registry>().targets.push_back(std::move(target));
    Lasting<Registry>().changed = true;
}

void CameraCulling::RemoveTarget(const std::shared_ptr<Target>& target) {
    // A null target, such as a `CullingRegister` passes in debug mode, matches nothing and causes
    // no rebuild.
    if (std::erase(Lasting<Registry>().targets, target) > 0) Lasting<Registry>().changed = true;
}

void CameraCulling::UpdateAll() {
    Registry& registry = Lasting<Registry>();
    // `changed` stays set here, so targets added before a camera wakes are handed over later.
    if (!registry.cullingGroup) return;
    std::vector<BoundingSphere> spheres;
    std::vector<bool> shown;
    for (const auto& target : registry.targets) {
        spheres.push_back(target->bound);
        shown.push_back(target->shown);
    }
    registry.cullingGroup->SetSpheres(std::move(spheres), std::move(shown));
    registry.cullingPoints.assign(registry.targets.begin(), registry.targets.end());
    registry.changed = false;
}

void CameraCulling::OnAwake() {
    if (AppConst::DebugMode) return;
    Registry& registry = Lasting<Registry>();
    Destroy(registry.cullingGroup);
    registry.cullingGroup = Create<CullingGroup>();
    registry.cullingGroup->onStateChanged.Add(&OnStateChanged);
    registry.cullingGroup->targetCamera = GetObject().GetComponent<Camera>();
    // The new group has no spheres yet, even if the targets are the same as before.
    registry.changed = true;
}

void CameraCulling::OnUpdate() {
    Registry& registry = Lasting<Registry>();
    if (!registry.cullingGroup) return;
    // Must precede the loop, which uses one index for both lists: after a fourth target is added,
    // `spheres[3]` exists only once this has run.
    if (registry.changed) UpdateAll();
    for (std::size_t i = 0; i < registry.targets.size(); ++i)
        if (const Image* image = registry.targets[i]->image)
            registry.cullingGroup->spheres[i].position = image->GetTransform().GetPosition();
}

void CameraCulling::OnDestroyMe() { Destroy(Lasting<Registry>().cullingGroup); }

void CameraCulling::OnStateChanged(int index, bool visible) {
    const std::shared_ptr<Target> target = At(Lasting<Registry>().cullingPoints, index).lock();
    // The target may have been removed and freed since the spheres were last handed over.
    if (!target) return;
    // Remembered so that the next `UpdateAll` passes on the current state.
    target->shown = visible;
    if (target->image) target->image->SetEnabled(visible);
    if (target->tweenAnim) target->tweenAnim->SetPlay(visible);
}

}  // namespace Velmor::Component
