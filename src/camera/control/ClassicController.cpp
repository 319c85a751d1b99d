/*
 * Turns a pointer drag into camera positions. A press stores the world point under the pointer,
 * each drag step takes the gap from there to the current point as velocity, and the border checks
 * turn that velocity into `target`. `MoveTo` then writes positions, ending a glide that would
 * leave the map. `BeginDrag` has to run before `MoveMap`, which measures from the point it stored.
 */
#include "camera/control/ClassicController.h"

#include <algorithm>

#include "camera/control/Picking.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

using namespace Engine;

namespace {

constexpr float outBorderFarestDis = 1;

/// Where the ray meets the ground; the dice tray stands in for the ground wherever it is in the ray's way.
std::optional<Vec3> Anchor(const Ray& ray) {
    const auto ground = Picking::Cast(ray, Picking::ground, Physics::anyDistance);
    if (!ground) return std::nullopt;
    for (const RaycastHit& hit : Physics::RaycastAll(ray))
        if (hit.collider->GetName() == "diceGroup") return hit.point;
    return ground->point;
}

}  // namespace

Vec3 ClassicController::PointerInWorld() {
    const Vec2 pointer = Input::PointerPosition();
    // The depth is measured along the view axis, not along the ray: an anchor 10 ahead and 4 to
    // the side gives 10. Without an anchor the previous depth stays in use.
    if (const auto anchor = Anchor(cameraMain->ScreenPointToRay(pointer)))
        camHitDistance = Dot(*anchor - CameraPosition(), CameraTrans().GetForward());
    return cameraMain->ScreenToWorldPoint(ToVec3(pointer, camHitDistance));
}

void ClassicController::BeginDrag() {
    mouseMoveBegin = PointerInWorld();
    bCurMoveActionCanMoveOutBorder = CheckCanMoveOutBorder();
    if (bCurMoveActionCanMoveOutBorder) moveBackPos = CameraPosition();
}

void ClassicController::MoveMap() {
    // If the held point is at x 5 and the pointer is now at x 3, the camera has to move by +2 to
    // bring them together.
    realVelocity = cam_frameOffset = mouseMoveBegin - PointerInWorld();
    CheckBorder();
}

void ClassicController::MoveTo(Vec3 position) {
    const BoundaryState state = map.CheckBoundaryState(position);
    if (state == BoundaryState::OutsideBoundary && bCanDoNextAction && !hadMouseDown) {
        target = CameraPosition();  // A glide ends where it would leave the map.
        return;
    }
    // Once back inside, the drag loses its leave to cross a border, and the next step may attach a
    // different one.
    if (state == BoundaryState::InnerBoundary) {
        bCurMoveActionCanMoveOutBorder = false;
        map.attachBorder = nullptr;
    }
    CameraTrans().SetPosition(position);
}

bool ClassicController::CheckCanMoveOutBorder() {
    return map.CheckBoundaryState(CameraPosition()) == BoundaryState::OnBoundary;
}

void ClassicController::CheckBorder(bool makeEffect) {
    target = CameraPosition() + realVelocity;
    bCurMoveActionCanMoveOutBorder ? CheckTargetMoveOutBorderFarestPos() : CheckTargetMoveTouchBorder();
    if (makeEffect) CameraTrans().SetPosition(target);
}

void ClassicController::CheckTargetMoveTouchBorder() {
    map.AttachAhead(CameraPosition(), cam_frameOffset);
    const Transform* border = map.attachBorder;
    if (!border) return;
    // In border space, a camera at (-0.5, 0, 2) aiming for (0.3, 0, 4) is sent to (0, 0, 2): the
    // sideways part is dropped too. A step parallel to the border passes unchanged.
    const Vec3 aim = border->InverseTransformPoint(target), camera = border->InverseTransformPoint(CameraPosition());
    if (aim.x > MapBorders::PRECISION && std::abs(camera.x - aim.x) >= MapBorders::PRECISION)
        target = border->TransformPoint({0, camera.y, camera.z});
}

void ClassicController::CheckTargetMoveOutBorderFarestPos() {
    // The step is refused, not shortened: from local x 0.8, a step of 0.3 leaves the camera where
    // it is, while 0.1 takes it to 0.9.
    if (map.attachBorder && map.attachBorder->InverseTransformPoint(target).x > outBorderFarestDis)
        target = CameraPosition();
}

void ClassicController::CheckDamping() {
    realVelocity = cam_frameOffset * trailingMutiple;
    const bool springsBack =
        bCurMoveActionCanMoveOutBorder && map.CheckBoundaryState(CameraPosition()) == BoundaryState::OutsideBoundary;
    // While false, `MoveTo` does not end the movement outside the map, which would otherwise hold
    // the camera there on its way back.
    bCanDoNextAction = !springsBack;
    if (springsBack) {
        target = moveBackPos;
        isTouchMove =
            true;  // A scripted move under the finger may have stopped the easing, and then it would never end.
    } else {
        CheckBorder();
    }
    CheckTargetHeight();
}
