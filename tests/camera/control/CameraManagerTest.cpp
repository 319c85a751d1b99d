/*
 * Covers the manager's scripted side, mostly through its Lua binding: the message to the host, the
 * moves to stored or given positions, and the errors for absent data. Moves are checked both
 * animated and immediate, by reading the camera's transform during and after them. No touches are
 * involved, so these cases call SetCameraMsg directly and have no use for SwitchOn.
 */
#include "camera/Town.h"

using namespace Engine;

namespace {

using CameraManagerTest = Town;

TEST_F(CameraManagerTest, TellsTheHostOfEachChangeOfCanMove) {
    // Movement is off at the start, so the first false and the repeated true send nothing. The
    // status is the inverse of the flag: 0 reports true and 1 reports false.
    Lua("for _, can in ipairs({ false, true, true, false }) do camera:SetCameraCanMove(can) end");
    EXPECT_THAT(host->Actions(1128), testing::ElementsAre(R"({"status":0})", R"({"status":1})"));
}

TEST_F(CameraManagerTest, EachScriptedMoveTakesItsPositionInItsOwnSpace) {
    // With the rig at x = 100, a local x of 1 is a world x of 101, which shows the space each
    // method uses.
    Find("Rig").SetPosition({100, 0, 0});
    // Each row holds the expected world x, the expected angles, the method and, from the fourth
    // entry on, its arguments. A turn from 0 to 350 has to go the short way: (y + 10) % 360 then
    // stays between 0 and 10, whereas the long way would pass through far larger values. The tween
    // still runs at 0.4 s and is over by 0.55 s. At the end, the killed tween must leave the
    // camera where the last row put it.
    Play(R"(
        camera:ResetCameraPos(7, Vec3(7, 7, 7))
        camera:SetCameraMsg()
        near(camera:GetCameraPos(7), Vec3(7, 7, 7))
        near(camera:GetScreenPoint(), Vec3(100, 0, 0), 0.001)

        local eye, to, turned, level = camera.mainCamera.transform, Vec3(1, 15, 3), Vec3(30, 350, 0), Vec3(0, 20, 0)
        for _, animated in ipairs({ true, false }) do
            for _, case in ipairs({
                { 101, turned, "MoveToPos", 2, animated },
                { 1, turned, "MoveAndRotateToPos", 2, animated },
                { 101, turned, "MoveAndRotateToPos", to, 2, animated },
                { 101, turned, "MoveAndRotateToPos2", to, turned, animated },
                { 1, level, "MoveToPos2", to, animated },
                { 101, level, "MoveToLocalPos", to, animated },
            }) do
                eye.position, eye.eulerAngles = Vec3(0, 0, 0), level
                camera[case[3]](camera, unpack(case, 4))
                if animated then
                    Engine.WaitSeconds(0.4)
                    assert(eye.position.y < 15 and (eye.eulerAngles.y + 10) % 360 < 30.1, case[3])
                    Engine.WaitSeconds(0.15)
                end
                near(eye.position, Vec3(case[1], 15, 3), 0.001)
                near(eye.eulerAngles, case[2], 0.001)
            end
        end

        camera:MoveToLocalPosChangeSpeed(Vec3(0, 0, 0))
        camera:killMainCameraTween()
        Engine.WaitSeconds(1)
        near(eye.localPosition, to, 0.001)
    )");
}

TEST_F(CameraManagerTest, WhatIsMissingRaisesAtItsOwnStep) {
    // Errors do not roll back what was done before them. MoveToPos2 places the camera before it
    // asks for the controller, a move with an unknown rotation still arrives, and position 5 stays
    // loaded although the key "wide" fails. An absent position, by contrast, raises before the
    // camera moves. GetCameraPos does not raise but returns zero for an unknown id.
    Play(R"(
        local eye = camera.mainCamera.transform
        raises("controller is missing", camera.SetZoomSpeedParam, camera, 1)
        raises("controller is missing", camera.MoveToPos2, camera, Vec3(1, 2, 3), false)
        near(eye.position, Vec3(1, 2, 3))

        camera:SetCameraMsg()
        near(camera:GetCameraPos(9), Vec3(0, 0, 0))
        raises("rotation 9 is missing", camera.MoveAndRotateToPos, camera, Vec3(4, 5, 6), 9)
        raises("rotation 9 is missing", camera.MoveToPos, camera, 9)
        Engine.WaitSeconds(1)
        near(eye.position, Vec3(4, 5, 6))
        camera:ResetCameraRotation(50, Vec3(10, 20, 30))
        raises("position 50 is missing", camera.MoveToPos, camera, 50, false)
        raises("position 50 is missing", camera.MoveAndRotateToPos, camera, 50, false)
        near(eye.position, Vec3(4, 5, 6))

        BaseBehaviour.kitchenManager:LoadKitchenCfg(2, [[{"CameraCfg": {"ZoomCfg": {}, "BaseCfg": {
            "5": {"Pos": [5, 5, 5], "EulerAngles": [0, 0, 0]}, "wide": {}}}}]])
        raises("wide", camera.SetCameraMsg, camera)
        near(camera.cameraPos[5], Vec3(5, 5, 5))
    )");
    Destroy(scene);
    EXPECT_RAISES(manager.MoveToPos(2), "main camera is missing");
}

}  // namespace
