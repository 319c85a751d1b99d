/*
 * Tests the spheres of each living group against its camera's frustum in the layout phase, and
 * raises an event only for a sphere whose answer has changed. The groups share one lasting list,
 * from which destroyed ones are dropped before the next pass.
 */
#include "engine/render/CullingGroup.h"

#include "engine/base/Lasting.h"
#include "engine/base/Loop.h"
#include "engine/render/Camera.h"

namespace Engine {

CullingGroup::CullingGroup() {
    struct Groups {
        Groups() {
            Loop::Add(Phase::Layout, [this] {
                std::erase_if(all, [](const CullingGroup* group) { return !group; });
                // The count is taken before the walk, so a group that a listener creates waits for
                // the next pass.
                for (std::size_t i = 0, count = all.size(); i < count; ++i)
                    if (all[i]) all[i]->Look();
            });
        }

        std::vector<Ref<CullingGroup>> all;
    };
    Lasting<Groups>().all.emplace_back(this);
}

void CullingGroup::SetSpheres(std::vector<BoundingSphere> list, std::vector<bool> seen) {
    spheres = std::move(list);
    sphereCount = static_cast<int>(spheres.size());
    visible = std::move(seen);
    visible.resize(spheres.size());
}

void CullingGroup::Look() {
    if (!targetCamera || !targetCamera->IsActive()) return;
    const Frustum view = targetCamera->GetFrustum();

    // A listener may change the spheres, or destroy the group.
    for (int i = 0; IsAlive() && i < sphereCount && i < std::ssize(spheres); ++i) {
        const bool seen = view.Touches(spheres[i].position, spheres[i].radius);
        if (seen == IsVisible(i)) continue;
        // `spheres` can be changed directly, so `visible` may be too short; it is fitted before
        // the write.
        visible.resize(spheres.size());
        visible[i] = seen;
        onStateChanged.RaiseGuarded(i, seen);
    }
}

}  // namespace Engine
