/*
 * Drives the camera once per late frame: it notes whether a press began over the UI, eases towards
 * `target`, and only then handles input, so a newly aimed target is first eased to in the next
 * frame. The device subclass calls `Press`, `Drag` and `Release` from `HandleInput`; these set the
 * easing rate and pass the work to the panning subclass and to `taps`. While `bCanDoNextAction` is
 * false, input waits until the camera is close to its target.
 */
#include "camera/control/CameraController.h"

#include "camera/control/CameraManager.h"
#include "camera/control/Picking.h"
#include "content/sound/SoundManager.h"
#include "engine/base/Device.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/EventSystem.h"
#include "luabridge/windows/FUIMgr.h"
#include "simulation/kitchen/Kitchen.h"

using namespace Engine;

namespace {

constexpr float zoomStep = 7.5f;
// Compared with a squared length, so the spring-back ends within about 0.71 units of the target.
constexpr float springBackDoneSquared = 0.5f;
constexpr float slideFactor = 2;
constexpr float unitsPerPixel = 0.01f;

/// A camera that is meant to be level still leans this much, through rounding.
constexpr float levelTolerance = 1e-6f;

CameraManager& Manager() { return Require(BaseBehaviour::cameraMgr(), "the camera manager"); }

}  // namespace

CameraController::CameraController() { ResetScreenMsg(); }

void CameraController::Initialize(Camera* mainCamera) { _mainCamera = mainCamera; }

void CameraController::SetCameraData(const QuickType::CameraCfg& cfg) {
    const QuickType::ZoomCfg& zoom = Require(cfg.ZoomCfg, "ZoomCfg");
    ZoomNearestY = static_cast<float>(zoom.NearestY);
    ZoomFarestY = static_cast<float>(zoom.FarestY);
    InitBorderDirectVector();
    cameraMain = Require(Camera::Main(), "the main camera");
    // Starting from where the camera stands keeps the first easing from pulling it to an old
    // target.
    target = CameraPosition();
}

void CameraController::LateUpdate(float deltaTime) {
    if (!_mainCamera)
        if (const SceneObject* object = Manager().mainCamera()) _mainCamera = object->GetComponent<Camera>();
    if (!_mainCamera || !Camera::Main() || !IsReady()) return;

    if (IsPointerGoingDown()) {
        hadMouseDown = true;
        // Decided once, when the pointer goes down, and kept until the next press. A drag that
        // starts on a widget therefore stays ignored after leaving it, and easing pauses as well.
        mouseDownOverUI = CheckIsOverUI();
    }
    if (mouseDownOverUI) return;

    if (IsSmoothing()) Smooth(deltaTime);
    if (bCanDoNextAction) {
        HandleInput();
    } else if (SquaredLength(target - CameraPosition()) < springBackDoneSquared) {
        // Closes the last gap in one step before input is taken again.
        CameraTrans().SetPosition(target);
        bCanDoNextAction = true;
    }
}

void CameraController::Smooth(float deltaTime) {
    // The rate times the frame time is the part of the gap to cover: at rate 5 and 0.02 seconds
    // that is a tenth.
    const Vec3 next = Lerp(CameraPosition(), target, deltaTime * curDamping);
    if (IsFinite(next))
        MoveTo(next);
    else
        target = CameraPosition();
}

bool CameraController::CheckIsOverUI() {
    return EventSystem::Raycast(Input::PointerPosition(), Surface::Widgets) || Fgui::FUIMgr::IsClickUI();
}

void CameraController::Press(bool pressesBuildings) {
    realVelocity = {};
    BeginDrag();
    if (pressesBuildings && !isVisit) taps.CheckClickFunctionBuildDown(*_mainCamera, Input::PointerPosition());
}

void CameraController::Drag() {
    // With moving switched off, a frame gets here only because clicks are wanted, so the drag is
    // dropped and the tap still works.
    if (!Manager().GetCameraCanMove() && Manager().GetNeedClick()) return;
    curDamping = moveDamping;
    isMoveMap = true;
    MoveMap();
    isTouchMove = true;
    isTouchZoom = false;
}

void CameraController::Release() {
    curDamping = inertiaDamping;
    // During a visit nothing may be reported, but a building pressed before it began must still
    // grow back.
    isVisit ? taps.Abandon() : taps.CheckClickFunctionBuildUp(*_mainCamera, Input::PointerPosition());
    isMoveMap = hadMouseDown = false;
    // Comes last, so the panning subclass sets its final target with the drag flags already
    // cleared.
    EndDrag();
}

void CameraController::AimZoom(float steps) {
    // With the default speed one step is 7.5 * 8 = 60 units, so a tenth of a step moves 6.
    realVelocity = Normalized(CameraTrans().GetForward()) * steps * zoomStep * zoomSpeed;
    target = CameraPosition() + realVelocity;
    if (map.CheckBoundaryState(target) == BoundaryState::OutsideBoundary) target = CameraPosition();
    CheckTargetHeight();
}

// The target slides along the view, so the point that the camera looks at stays the same.
void CameraController::CheckTargetHeight() {
    const Vec3 view = Normalized(CameraTrans().GetForward());
    // A level view never changes height, and dividing by its `y` would blow up.
    if (std::abs(view.y) < levelTolerance) return;
    // With a limit of 10, a target at 8 and `view.y` at -0.5, the factor is 4, and subtracting
    // `view` four times lifts the target by 2 to the limit.
    if (target.y < ZoomNearestY) target -= view * ((target.y - ZoomNearestY) / view.y);
    if (target.y > ZoomFarestY) target += view * ((ZoomFarestY - target.y) / view.y);
}

void CameraController::SetSmoothDampState(bool state) {
    isTouchMove = isTouchZoom = state;
    if (!state) bCanDoNextAction = true;
}

void CameraController::ResetScreenMsg() {
    const auto width = static_cast<float>(Device::Current().screenWidth);
    const auto height = static_cast<float>(Device::Current().screenHeight);
    ScreenCornerPosList = {{{0, 0}, {0, height}, {width, height}, {width, 0}}};
}

void CameraController::UpdatePos() {
    if (realVelocity == Vec3::zero) return;
    realVelocity *= slideFactor;
    CheckBorder();
}

void CameraController::TouchBuilding(Transform& building) {
    constexpr float time = 0.05f, height = 0.1f;
    // Starting again in mid-hop would take the raised position for the rest position, and the
    // building would creep upwards.
    if (bounce.IsPlaying()) return;
    Require(BaseBehaviour::soundMgr(), "the sound manager").Play("Audios/UI_Buildings_Click");
    const Vec3 rest = building.GetLocalPosition();
    // The four parts run one after another, 0.2 seconds in all: stretch, rise, shrink back, sink.
    bounce = Tween::Sequence()
                 .Append(Tweens::Scale(building, {1, 1 + height, 1}, time))
                 .Append(Tweens::LocalMove(building, rest + Vec3::up * height, time))
                 .Append(Tweens::Scale(building, Vec3::one, time))
                 .Append(Tweens::LocalMove(building, rest, time));
}

Vec3 CameraController::GetDeltaPosByVeciloty(Vec3 velocity) {
    const Transform* parent = CameraTrans().GetParent();
    // Only the camera's turn about the vertical is kept, so its tilt does not shorten the step.
    const Quat level =
        (parent ? parent->GetRotation() : Quat{}) * Quat::Euler({0, CameraTrans().GetLocalEulerAngles().y, 0});
    // The sign is reversed, so the camera moves against the velocity: (100, 50) becomes -1 unit
    // along the levelled right and -0.5 along the levelled forward.
    return level * Vec3{velocity.x, 0, velocity.y} * -unitsPerPixel;
}

Vec3 CameraController::TryGetRaycastHitGround(Vec2 touch) const {
    constexpr Vec3 positiveInfinityVector{Physics::anyDistance, Physics::anyDistance, Physics::anyDistance};
    const auto hit = Picking::Cast(_mainCamera->ScreenPointToRay(touch), Picking::ground);
    return hit ? hit->point : positiveInfinityVector;
}

Transform& CameraController::CameraTrans() const { return cameraMain->GetTransform(); }
