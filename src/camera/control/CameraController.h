#pragma once

#include <array>

#include "camera/control/BuildingTaps.h"
#include "camera/control/MapBorders.h"
#include "engine/tween/Tween.h"

namespace QuickType {
struct CameraCfg;
}

/// Turns the pointer into camera motion and building taps. Input only sets `target`; each late frame then eases the
/// camera towards it.
///
/// A controller is one way of panning (`ClassicController`, `CenterPointController`) under one device
/// (`TouchController`, `MouseController`). This class holds what all four share.
class CameraController {
public:
    CameraController();
    virtual ~CameraController() = default;

    virtual void Initialize(Engine::Camera* mainCamera);

    /// Takes the zoom limits, and finds the camera and the borders in the scene. Raises when something is missing.
    /// The controller does nothing until this has succeeded, and again once that scene has gone.
    virtual void SetCameraData(const QuickType::CameraCfg& cfg);
    void InitBorderDirectVector() { map.Collect(BorderRoot()); }

    void LateUpdate(float deltaTime);

    /// Switched off, the camera stays where it is put until the next drag or pinch, and a spring-back is over.
    void SetSmoothDampState(bool state);
    void ResetTargetPos() { realVelocity = {}; }
    void ResetScreenMsg();

    void SetMoveSpeedParam(float speed) { moveSpeed = speed; }
    void SetZoomSpeedParam(float speed) { zoomSpeed = speed; }
    void SetMoveDampingParam(float damping) { moveDamping = damping; }
    void SetInertiaDampingParam(float damping) { inertiaDamping = damping; }
    void SetTrailingMutiple(float mutiple) { trailingMutiple = mutiple; }

    /// While the player visits someone else's town, buildings take no taps.
    void SetVisible(bool visiting) { isVisit = visiting; }

    // Only kept: the manager's switches are the ones that count.
    void SetCanMove(bool value) { canMove = value; }
    void SetNeedClick(bool value) { needClick = value; }

    /// Sets the target from the last drag step, within the borders.
    virtual void CheckBorder(bool makeEffect = false) = 0;

    /// Sets the target of the glide that follows a release.
    virtual void CheckDamping() = 0;

    void UpdatePos();

    /// Lets a building hop, with a sound, unless one is hopping already.
    void TouchBuilding(Engine::Transform& building);

    /// A velocity on the screen, as a step over the ground.
    Engine::Vec3 GetDeltaPosByVeciloty(Engine::Vec3 velocity);

    /// Infinite when there is no ground under the screen point.
    Engine::Vec3 TryGetRaycastHitGround(Engine::Vec2 touch) const;

protected:
    // The way of panning.
    virtual std::string_view BorderRoot() const = 0;
    virtual bool IsReady() const { return cameraMain; }
    virtual bool IsSmoothing() const { return isTouchMove; }
    virtual void MoveTo(Engine::Vec3 position) = 0;
    virtual void BeginDrag() = 0;
    virtual void MoveMap() = 0;
    virtual void EndDrag() { CheckDamping(); }

    // The device.
    virtual bool IsPointerGoingDown() const = 0;
    virtual void HandleInput() = 0;

    // The three stages of one pointer, for the device to call.
    void Press(bool pressesBuildings);
    void Drag();
    void Release();

    /// Aims that many zoom steps along the view, within the borders and the heights.
    void AimZoom(float steps);
    void CheckTargetHeight();

    Engine::Transform& CameraTrans() const;
    Engine::Vec3 CameraPosition() const { return CameraTrans().GetPosition(); }

    Engine::Ref<Engine::Camera> _mainCamera;  ///< As handed over; taps look through it.
    Engine::Ref<Engine::Camera> cameraMain;   ///< The scene's main camera, which is the one that moves.
    MapBorders map;
    BuildingTaps taps;

    Engine::Vec3 target;
    Engine::Vec3 realVelocity;  ///< The step from the camera to the next target.
    float ZoomNearestY = 0, ZoomFarestY = 0;
    float zoomSpeed = 8;
    float trailingMutiple = 5;  ///< The length of a glide, in drag steps.

    // Rates of easing, per second: while dragging, otherwise, and the one in force.
    float moveDamping = 11000, inertiaDamping = 5, curDamping = 3;

    bool isVisit = false;
    bool isTouchMove = false, isTouchZoom = false;  ///< Why the camera eases.
    bool hadMouseDown = false;                      ///< The pointer went down, and has not been released alone.
    bool isMoveMap = false;                         ///< It has dragged since.
    bool bCanDoNextAction = true;                   ///< False while the camera springs back, which ignores input.

private:
    void Smooth(float deltaTime);
    static bool CheckIsOverUI();

    bool mouseDownOverUI = true;
    float moveSpeed = 2;
    bool canMove = false, needClick = false;
    std::array<Engine::Vec2, 4> ScreenCornerPosList;
    Engine::Tween bounce;
};
