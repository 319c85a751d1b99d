/*
 * Pans by turning pointer motion into steps along the axes of a centre point, which the camera
 * faces after each move. While dragging, `MoveMap` stores the pointer's motion and `CheckBorder`
 * turns it into a target, cut short where it would go too far past a border. On release,
 * `CheckDamping` adds the last step once more, and `CheckMouseBtnUp` replaces that target if the
 * camera stands outside. The border found by the checks is shared through `map.attachBorder` until
 * the release clears it.
 */
#include "camera/control/CenterPointController.h"

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"

using namespace Engine;

namespace {

constexpr float pixelsPerUnit = 40;
constexpr float outBorderFarestDis = 2;

/// A border's straight part reaches this far either way along its local z.
constexpr float borderHalfLength = 0.5f;

// The camera is sent back this many times as far as it is outside: of the first border, and of a second one.
constexpr float springBack = 1.1f, secondSpringBack = 1.05f;

/// A step runs along a plane when less than this part of it is towards the plane.
constexpr float grazing = 0.05f;

}  // namespace

void CenterPointController::SetCameraData(const QuickType::CameraCfg& cfg) {
    CameraController::SetCameraData(cfg);
    // Emptied first, so a failed search leaves no centre point from an earlier scene.
    t_centerPoint = nullptr;
    t_centerPoint = Require(SceneObject::Find("CenterPoint"), "the object CenterPoint").GetTransform();
}

Vec2 CenterPointController::GetWorldPointFromScreenPoint() { return Input::PointerPosition(); }

void CenterPointController::MoveTo(Vec3 position) {
    realVelocity = {};
    CameraTrans().SetPosition(position);
    // Turned after the move, because the direction to the centre point depends on the new
    // position.
    CameraTrans().LookAt(t_centerPoint->GetPosition());
}

void CenterPointController::BeginDrag() {
    // Without this the first step would span the distance from the previous drag's last point.
    touchScreenPoint_LastFrame = GetWorldPointFromScreenPoint();
    Log::Info("本次操作是否可以移出边界:{}", Text::FromBool(CheckCanMoveOutBorder()));
}

bool CenterPointController::CheckCanMoveOutBorder() {
    map.CheckBoundaryState(CameraPosition());
    return true;
}

void CenterPointController::MoveMap() {
    const Vec2 pointer = GetWorldPointFromScreenPoint();
    touchScreenPointDis_BetweenTwoFrame = pointer - std::exchange(touchScreenPoint_LastFrame, pointer);
    realVelocity = ToVec3(-touchScreenPointDis_BetweenTwoFrame);
    CheckBorder();
}

Vec3 CenterPointController::DragStep() const {
    // The camera moves against the pointer: 20 pixels to the right give 20 / 40 = 0.5 units to the
    // left.
    const Vec2 motion = -touchScreenPointDis_BetweenTwoFrame;
    return t_centerPoint->GetRight() * motion.x / pixelsPerUnit +
           t_centerPoint->GetForward() * motion.y / pixelsPerUnit;
}

void CenterPointController::CheckBorder(bool) {
    const Vec3 camera = CameraPosition();
    target = camera + DragStep();
    // Beyond two borders at once, as at a corner, no single border could limit the step, so it is
    // refused whole.
    if (map.GetOutsideBoundaryCount(target) >= 2) {
        target = camera;
        return;
    }
    const BoundaryState state = map.CheckBoundaryState(camera);
    // An inside camera has its border picked by the direction of the step, and this must precede
    // the cut below, which reads `attachBorder`.
    if (state == BoundaryState::InnerBoundary) CheckTargetMoveTouchBorder();
    CheckTargetMoveOutBorderFarestPos();

    const bool leavesMap =
        state != BoundaryState::OutsideBoundary && map.CheckBoundaryState2(target) == BoundaryState::OutsideBoundary;
    if (leavesMap && target.y != camera.y) Log::Warning("回弹向量应该是在xz平面");
}

void CenterPointController::CheckTargetMoveTouchBorder() {
    map.AttachAhead(CameraPosition(), target - CameraPosition());
}

void CenterPointController::CheckTargetMoveOutBorderFarestPos() {
    const Transform* border = map.attachBorder;
    if (!border) return;
    const Vec3 aim = border->InverseTransformPoint(target);
    if (Approximately(target, CameraPosition()))
        realVelocity = {};
    else if (std::abs(aim.z) > borderHalfLength)
        CutStepAt(border->TransformPoint({0, 0, std::copysign(borderHalfLength, aim.z)}), border->GetForward());
    else if (aim.x * border->GetLocalScale().x - outBorderFarestDis > MapBorders::PRECISION)
        CutStepAt(border->GetPosition() + border->GetRight() * outBorderFarestDis, border->GetRight());
}

void CenterPointController::CutStepAt(Vec3 point, Vec3 normal) {
    const Vec3 camera = CameraPosition(), step = target - camera;
    const float gap = Dot(point - camera, normal), progress = Dot(step, normal);

    // A step along the plane that does not reach it would meet it very far away, or never. It is refused.
    const bool runsAlong = std::abs(progress) <= std::min(grazing * Length(step), std::abs(gap));
    // With a gap of 2 and a progress of 5, the camera goes 0.4 of the step and ends on the plane.
    target = runsAlong ? camera : camera + step * (gap / progress);
    realVelocity = {};
}

void CenterPointController::EndDrag() {
    // The glide is aimed first, so that a spring-back can override it.
    CheckDamping();
    CheckMouseBtnUp();
}

void CenterPointController::CheckDamping() { target += DragStep(); }

void CenterPointController::CheckMouseBtnUp() {
    const Vec3 camera = CameraPosition();
    if (map.CheckBoundaryState(camera) == BoundaryState::OutsideBoundary) {
        const Transform& border = *map.attachBorder;
        const Vec3 outward = border.LocalToWorld().x;
        // Flattened, so the camera is sent back without changing its height even if the border
        // leans.
        const Vec3 inward = Normalized(-border.GetRight() * Vec3{1, 0, 1});
        // The distance along `inward` to the border's plane; the length of `outward` cancels out
        // in the division.
        const float distance = std::abs(Dot(border.GetPosition() - camera, outward) / Dot(inward, outward));
        // From 2 units outside an upright border the step is 2.2, which ends 0.2 inside.
        realVelocity = inward * distance * springBack;
        target = camera + realVelocity;

        // Near a corner, coming back over one border can still leave the target beyond another.
        if (map.CheckBoundaryState(target) == BoundaryState::OutsideBoundary) {
            const Transform& second = *map.attachBorder;
            // Being 1 unit beyond the second border moves the target back 1.05, just inside it.
            target -= second.GetRight() * Dot(target - second.GetPosition(), second.GetRight()) * secondSpringBack;
        }
    }
    // The next drag must not be cut at the border of this one.
    map.attachBorder = nullptr;
}
