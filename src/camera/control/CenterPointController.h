#pragma once

#include "camera/control/CameraController.h"

/// Pans by the pointer's motion on the screen, along the axes of the object "CenterPoint", and keeps the camera
/// looking at that object. Any drag may go a little beyond a border, and the camera is sent back on release.
class CenterPointController : public CameraController {
public:
    void SetCameraData(const QuickType::CameraCfg& cfg) override;

    /// Never moves the camera itself.
    void CheckBorder(bool makeEffect = false) override;
    void CheckDamping() override;

    /// Always true; attaches the border that the camera is on or outside of.
    bool CheckCanMoveOutBorder();
    void CheckTargetMoveTouchBorder();
    void CheckTargetMoveOutBorderFarestPos();

private:
    std::string_view BorderRoot() const override { return "MapNode/kitchen/Bound"; }
    bool IsReady() const override { return CameraController::IsReady() && t_centerPoint; }
    void MoveTo(Engine::Vec3 position) override;
    void BeginDrag() override;
    void MoveMap() override;
    void EndDrag() override;

    void CheckMouseBtnUp();

    /// Makes the step from the camera to the target end on a plane.
    void CutStepAt(Engine::Vec3 point, Engine::Vec3 normal);

    /// The last drag step, in the world.
    Engine::Vec3 DragStep() const;
    static Engine::Vec2 GetWorldPointFromScreenPoint();

    Engine::Ref<Engine::Transform> t_centerPoint;
    Engine::Vec2 touchScreenPoint_LastFrame;
    Engine::Vec2 touchScreenPointDis_BetweenTwoFrame;
};
