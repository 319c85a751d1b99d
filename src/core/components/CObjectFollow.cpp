/*
 * Holds a list of named links and, in each late frame, moves one end of each link to match the
 * other. Links run in list order, so a later one reads positions that an earlier one has just
 * written.
 */
#include "core/components/CObjectFollow.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

namespace Velmor::Component {

using namespace Engine;

void CObjectFollow::AddItem(const std::string& name, FollowType type, float x, Transform* camera, Transform* target) {
    if (std::any_of(follows.begin(), follows.end(), [&](const FollowInfo& link) { return link.itemName == name; }))
        return;
    if (!camera) camera = &Require(Camera::Main(), "the main camera").GetTransform();
    follows.push_back({name, type, x, 0, camera, target});
}

void CObjectFollow::RemoveItem(const std::string& name) {
    std::erase_if(follows, [&](const FollowInfo& link) { return link.itemName == name; });
}

void CObjectFollow::OnLateFrame() {
    for (const FollowInfo& link : follows) {
        Transform *camera = link.cameraTarget, *target = link.followTarget;
        // A link that lacks an end is skipped but stays in the list.
        if (!camera || !target) continue;
        if (link.followType == FollowType::ObjectFollowCamera) {
            // A camera at x 10 with an offset of 0.2 puts the target at x 2.
            const Vec3 at = target->GetPosition();
            target->SetPosition({camera->GetPosition().x * link.offset_x, at.y, at.z});
        } else if (link.followType == FollowType::CameraFollowRole) {
            const Vec3 at = target->GetLocalPosition();
            camera->SetLocalPosition({at.x + link.offset_x, at.y + link.offset_Y, camera->GetLocalPosition().z});
        }
    }
}

}  // namespace Velmor::Component
