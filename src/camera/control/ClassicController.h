#pragma once

#include "camera/control/CameraController.h"

/// Pans so that the point of the ground that was first touched stays under the pointer. A drag stops on a border;
/// one that begins there may go a little beyond it, and springs back on release.
class ClassicController : public CameraController {
public:
    /// With `makeEffect` the camera is put on the target at once.
    void CheckBorder(bool makeEffect = false) override;
    void CheckDamping() override;

    bool CheckCanMoveOutBorder();
    void CheckTargetMoveTouchBorder();
    void CheckTargetMoveOutBorderFarestPos();

protected:
    std::string_view BorderRoot() const override { return "MapNode/kitchen/bound"; }
    void MoveMap() override;

    Engine::Vec3 cam_frameOffset;  ///< What the last drag step asked of the camera.

private:
    void MoveTo(Engine::Vec3 position) override;
    void BeginDrag() override;

    /// The point under the pointer, at the depth of the ground there, or else at the last such depth.
    Engine::Vec3 PointerInWorld();

    float camHitDistance = 0;
    Engine::Vec3 mouseMoveBegin;                  ///< The point that is held.
    bool bCurMoveActionCanMoveOutBorder = false;  ///< This drag began on a border,
    Engine::Vec3 moveBackPos;                     ///< at this place.
};
