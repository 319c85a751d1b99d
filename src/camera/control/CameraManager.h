#pragma once

#include <memory>

#include "core/framework/BaseManager.h"
#include "engine/base/OrderedMap.h"
#include "engine/math/Vector.h"
#include "engine/tween/Tween.h"
#include "script/Value.h"

class Blur;
class CameraController;

namespace Engine {
class Transform;
}

/// Owns the main camera: hands the touches to a controller, keeps presets, and runs the scripts' moves.
/// `AppConst::bNewVersion` chooses the live controller anew at every call.
class CameraManager : public Velmor::Manager::BaseManager {
public:
    static constexpr float defaultTime = 0.5f;

    CameraManager();
    ~CameraManager() override;

    void Initialize() override { isOnUpdate = isOnLateUpdate = true; }
    void OnLateUpdate(float deltaTime) override;

    /// The object tagged "MainCamera"; null when there is none.
    Engine::SceneObject* mainCamera();

    /// Sets the live controller up for the scene, and takes the presets from the current kitchen's document.
    void SetCameraMsg();

    void ResetCameraPos(int type, Engine::Vec3 pos) { cameraPos[type] = pos; }
    void ResetCameraRotation(int type, Engine::Vec3 eulerAngles) { cameraRotation[type] = eulerAngles; }

    /// For a type without a preset the position is zero, but the rotation raises.
    Engine::Vec3 GetCameraPos(int type) const;
    Engine::Vec3 GetCameraRotation(int cameraType) const;

    /// The ground in the middle of the screen; zero when there is none.
    Engine::Vec3 GetScreenPoint();

    /// Whether drags and pinches may move the camera. The host is told of every change.
    bool GetCameraCanMove() const { return canMove; }
    void SetCameraCanMove(bool value);

    /// Whether taps on buildings are wanted even while the camera may not move.
    bool GetNeedClick() const { return needClick; }
    void SetNeedClick(bool value) { needClick = value; }

    // These go to the live controller, and raise while there is none.
    void SetVisible(bool data);
    void SetMoveSpeedParam(float speed);
    void SetZoomSpeedParam(float speed);
    void SetMoveDampingParam(float moveDamping);
    void SetInertiaDampingParam(float inertiaDamping);
    void SetTrailingMutipleParam(float mutiple);
    void ResetScreenMsg();
    void ResetTargetPos();
    void SetPiSmoothDampState(bool state);

    // Scripted moves. Each kills the camera's tweens first, and stops the controller's easing last; so without a
    // controller it raises after taking effect.

    /// To a preset, whose position is taken in the space of the camera's parent.
    void MoveToPos(int type, bool isPlayAni = true, float moveTime = defaultTime, float rotateTime = defaultTime);

    /// To a preset, whose position is taken in the world.
    void MoveAndRotateToPos(int type, bool isPlayAni = true, float costTime = defaultTime);

    // To a position in the space of the camera's parent.
    void MoveAndRotateToPos(Engine::Vec3 pos, int rotateType, bool isPlayAni = true, float costTime = defaultTime);
    void MoveAndRotateToPos2(Engine::Vec3 pos, Engine::Vec3 eulerAngles, bool isPlayAni = true,
                             float moveTime = defaultTime, float rotateTime = defaultTime);
    void MoveToLocalPos(Engine::Vec3 pos, bool isPlayAni);

    /// To a position in the world.
    void MoveToPos2(Engine::Vec3 pos, bool isPlayAni, float costTime = defaultTime);

    /// Unlike the others, it lets running tweens go on.
    void MoveToLocalPosChangeSpeed(Engine::Vec3 pos);

    void killMainCameraTween();

    void BlurMainCamera(bool isBlur);

    /// Only kept.
    void SetClickBillBoard(Script::Function clickBillBoard) { _clickBillBoard = std::move(clickBillBoard); }

    Engine::Vec3 moveBuildingOrgPos;  ///< For the scripts' own use.
    Engine::OrderedMap<int, Engine::Vec3> cameraPos, cameraRotation;

private:
    /// Raises the missing-key error, as `GetCameraRotation` does, for a type without a preset position.
    Engine::Vec3 PresetPosition(int type) const;
    std::unique_ptr<CameraController>& LiveSlot();
    CameraController& Live();
    CameraController& MakeLive();

    Engine::SceneObject& CameraObject();
    Engine::Transform& CameraTransform();
    Engine::Vec3 FromParentSpace(Engine::Vec3 pos);
    void BeginMove(Engine::Vec3 position, bool animated, float seconds);
    void BeginTurn(Engine::Vec3 eulerAngles, bool animated, float seconds);

    Engine::Ref<Engine::SceneObject> _mainCamera;
    bool canMove = false;
    bool needClick = false;
    Engine::Tween moveTween, rotateTween;
    Engine::Ref<Blur> _blur;
    Script::Function _clickBillBoard;
    std::unique_ptr<CameraController> pi, piB;
};
