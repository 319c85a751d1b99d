/*
 * Finds the main camera by its tag, feeds late frames to the live controller, and moves the camera
 * for scripts. `SetCameraMsg` prepares a scene: it creates the controller if needed, looks the
 * camera up afresh and fills the presets that the moves by type read later. A scripted move stops
 * old tweens, starts or applies the new position and rotation, and then switches the controller's
 * easing off so that the two do not pull against each other.
 */
#include "camera/control/CameraManager.h"

#include "camera/control/Picking.h"
#include "camera/control/PlayerInputMobile.h"
#include "camera/control/PlayerInputMobile_B.h"
#include "camera/effects/Blur.h"
#include "core/config/AppConst.h"
#include "engine/base/Device.h"
#include "engine/base/Text.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "platform/bridge/GameSDK.h"
#include "simulation/kitchen/KitchenManager.h"

using namespace Engine;

CameraManager::CameraManager() = default;
CameraManager::~CameraManager() = default;

void CameraManager::OnLateUpdate(float deltaTime) {
    // Either switch is enough to keep the controller running, since taps also pass through it.
    if ((!canMove && !needClick) || !mainCamera()) return;
    // A controller made here has its camera but no configuration, so by the default `IsReady` it
    // idles until `SetCameraMsg` has run.
    if (!LiveSlot()) MakeLive().Initialize(mainCamera()->GetComponent<Camera>());
    Live().LateUpdate(deltaTime);
}

SceneObject* CameraManager::mainCamera() {
    // The search is repeated only while the reference is empty, as it is before first use or after
    // `SetCameraMsg` clears it.
    if (!_mainCamera) _mainCamera = SceneObject::FindWithTag(Camera::mainTag);
    return _mainCamera;
}

SceneObject& CameraManager::CameraObject() { return Require(mainCamera(), "the main camera"); }
Transform& CameraManager::CameraTransform() { return CameraObject().GetTransform(); }

// The slots are separate, so settings given to one controller do not reach the other when the
// switch changes.
std::unique_ptr<CameraController>& CameraManager::LiveSlot() { return AppConst::bNewVersion ? piB : pi; }
CameraController& CameraManager::Live() { return Require(LiveSlot(), "the camera controller"); }

CameraController& CameraManager::MakeLive() {
    if (AppConst::bNewVersion && !piB) piB = std::make_unique<PlayerInputMobile_B>();
    if (!AppConst::bNewVersion && !pi) pi = std::make_unique<PlayerInputMobile>();
    return Live();
}

void CameraManager::SetCameraMsg() {
    // Fetched first, so that a missing kitchen manager raises before the controller or the camera
    // is touched.
    const auto cfg = Require(kitchenManager(), "the kitchen manager").GetCameraCfg();
    CameraController& controller = MakeLive();
    // Forces a new search by tag, so the camera of an earlier scene is not used again.
    _mainCamera = nullptr;
    controller.Initialize(CameraObject().GetComponent<Camera>());
    controller.SetCameraData(*cfg);

    for (const auto& [key, entry] : Require(cfg->BaseCfg, "BaseCfg")) {
        // The document's keys are numbers written as text: "3" fills type 3. Types it does not
        // name keep their earlier presets.
        const int type = Text::Parse<int>(key);
        const QuickType::BaseCfg& preset = Require(entry, "a camera preset");
        ResetCameraPos(type, QuickType::ToVector(preset.Pos));
        ResetCameraRotation(type, QuickType::ToVector(preset.EulerAngles));
    }
}

Vec3 CameraManager::GetCameraPos(int type) const {
    const Vec3* position = cameraPos.Find(type);
    return position ? *position : Vec3::zero;
}

Vec3 CameraManager::PresetPosition(int type) const {
    const Vec3* position = cameraPos.Find(type);
    if (!position) throw Error("the camera position {} is missing", type);
    return *position;
}

Vec3 CameraManager::GetCameraRotation(int cameraType) const {
    const Vec3* angles = cameraRotation.Find(cameraType);
    if (!angles) throw Error("the camera rotation {} is missing", cameraType);
    return *angles;
}

Vec3 CameraManager::GetScreenPoint() {
    // Whole-number halves: a width of 1125 gives 562.
    const int x = Device::Current().screenWidth / 2, y = Device::Current().screenHeight / 2;
    const Vec2 middle{static_cast<float>(x), static_cast<float>(y)};
    const auto hit = Picking::Cast(CameraObject().RequireComponent<Camera>().ScreenPointToRay(middle), Picking::ground);
    return hit ? hit->point : Vec3::zero;
}

void CameraManager::SetCameraCanMove(bool value) {
    using namespace SDK::Scripts;
    // `exchange` returns the old value, so setting the same value again ends here and the host
    // hears of real changes only.
    if (std::exchange(canMove, value) == value) return;
    // The host gets status 0 when the camera may move and 1 when it may not.
    App::GameSDK::GamePlat().DoAction(Plat::platActionID::eventHideControllView,
                                      canMove ? R"({"status":0})" : R"({"status":1})");
}

void CameraManager::SetVisible(bool data) { Live().SetVisible(data); }
void CameraManager::SetMoveSpeedParam(float speed) { Live().SetMoveSpeedParam(speed); }
void CameraManager::SetZoomSpeedParam(float speed) { Live().SetZoomSpeedParam(speed); }
void CameraManager::SetMoveDampingParam(float moveDamping) { Live().SetMoveDampingParam(moveDamping); }
void CameraManager::SetInertiaDampingParam(float inertiaDamping) { Live().SetInertiaDampingParam(inertiaDamping); }
void CameraManager::SetTrailingMutipleParam(float mutiple) { Live().SetTrailingMutiple(mutiple); }
void CameraManager::ResetScreenMsg() { Live().ResetScreenMsg(); }
void CameraManager::ResetTargetPos() { Live().ResetTargetPos(); }
void CameraManager::SetPiSmoothDampState(bool state) { Live().SetSmoothDampState(state); }

Vec3 CameraManager::FromParentSpace(Vec3 pos) {
    return Require(CameraTransform().GetParent(), "the main camera's parent").TransformPoint(pos);
}

void CameraManager::BeginMove(Vec3 position, bool animated, float seconds) {
    // Also stops a running turn, so `BeginMove` has to come before `BeginTurn`, which kills
    // nothing itself. The other order would end the new turn at once.
    killMainCameraTween();
    if (animated)
        moveTween = Tweens::Move(CameraTransform(), position, seconds);
    else
        CameraTransform().SetPosition(position);
}

void CameraManager::BeginTurn(Vec3 eulerAngles, bool animated, float seconds) {
    if (animated)
        rotateTween = Tweens::Rotate(CameraTransform(), eulerAngles, seconds);
    else
        CameraTransform().SetEulerAngles(eulerAngles);
}

void CameraManager::MoveToPos(int type, bool isPlayAni, float moveTime, float rotateTime) {
    // Both presets are looked up before anything moves, so a missing one raises with the camera
    // and its tweens untouched.
    const Vec3 angles = GetCameraRotation(type);
    MoveAndRotateToPos2(PresetPosition(type), angles, isPlayAni, moveTime, rotateTime);
}

void CameraManager::MoveAndRotateToPos(int type, bool isPlayAni, float costTime) {
    killMainCameraTween();
    // Looked up before the move begins, so a missing rotation cannot leave the camera moved but
    // not turned.
    const Vec3 angles = GetCameraRotation(type);
    BeginMove(PresetPosition(type), isPlayAni, costTime);
    BeginTurn(angles, isPlayAni, costTime);
    SetPiSmoothDampState(false);
}

void CameraManager::MoveAndRotateToPos(Vec3 pos, int rotateType, bool isPlayAni, float costTime) {
    BeginMove(FromParentSpace(pos), isPlayAni, costTime);
    BeginTurn(GetCameraRotation(rotateType), isPlayAni, costTime);
    SetPiSmoothDampState(false);
}

void CameraManager::MoveAndRotateToPos2(Vec3 pos, Vec3 eulerAngles, bool isPlayAni, float moveTime, float rotateTime) {
    BeginMove(FromParentSpace(pos), isPlayAni, moveTime);
    BeginTurn(eulerAngles, isPlayAni, rotateTime);
    SetPiSmoothDampState(false);
}

void CameraManager::MoveToPos2(Vec3 pos, bool isPlayAni, float costTime) {
    // Starts no turn, yet a turn still running is stopped where it is.
    BeginMove(pos, isPlayAni, costTime);
    SetPiSmoothDampState(false);
}

void CameraManager::MoveToLocalPos(Vec3 pos, bool isPlayAni) {
    killMainCameraTween();
    if (isPlayAni) return MoveToLocalPosChangeSpeed(pos);
    CameraTransform().SetLocalPosition(pos);
    SetPiSmoothDampState(false);
}

void CameraManager::MoveToLocalPosChangeSpeed(Vec3 pos) {
    // This tween is kept in no field, so only the kill by transform in `killMainCameraTween` can
    // reach it.
    Tweens::LocalMove(CameraTransform(), pos, defaultTime);
    SetPiSmoothDampState(false);
}

void CameraManager::killMainCameraTween() {
    // Each field is emptied as its tween is killed, so no finished handle stays behind.
    std::exchange(moveTween, {}).Kill();
    std::exchange(rotateTween, {}).Kill();
    // Catches tweens on the camera that the two fields do not hold. It raises when there is no
    // main camera.
    Tween::KillAll(&CameraTransform());
}

void CameraManager::BlurMainCamera(bool isBlur) {
    // The component is added on the first call, even one that switches blur off, and is reused
    // afterwards.
    if (!_blur) _blur = CameraObject().AddComponent<Blur>();
    _blur->SetEnabled(isBlur);
}
