/*
 * Describes `CameraManager` to the engine's type registry, tying each listed member to a text
 * name. The chain starts with the class and its base, then adds the constructor, the data members
 * and the methods.
 */
#include "camera/control/CameraManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/types/Describer.h"

using namespace Engine;

// The texts are separate from the C++ identifiers. Renaming a member breaks the build here until
// its pointer is updated, but the text can stay, so code that looks the member up by name keeps
// working.
void DescribeCameraControlTypes(Types& types) {
    // Taken from the class itself, so the times given below follow any change to that constant.
    constexpr float time = CameraManager::defaultTime;

    // Values after a method's name belong to its last parameters, in order: for `(int, bool,
    // float)`, `true` goes with the bool and `time` with the float, while the int has none.
    // `MoveAndRotateToPos` is overloaded, so `Pick` selects each version by its signature, and
    // both share one name.
    types.Class<CameraManager, Velmor::Manager::BaseManager>("CameraManager")
        .Constructor<>()
        .Property<&CameraManager::mainCamera>("mainCamera")
        .Field<&CameraManager::moveBuildingOrgPos>("moveBuildingOrgPos")
        .Field<&CameraManager::cameraPos>("cameraPos")
        .Field<&CameraManager::cameraRotation>("cameraRotation")
        .Method<&CameraManager::MoveToPos>("MoveToPos", true, time, time)
        .Method<Pick<void(int, bool, float)>(&CameraManager::MoveAndRotateToPos)>("MoveAndRotateToPos", true, time)
        .Method<Pick<void(Vec3, int, bool, float)>(&CameraManager::MoveAndRotateToPos)>("MoveAndRotateToPos", true,
                                                                                        time)
        .Method<&CameraManager::MoveAndRotateToPos2>("MoveAndRotateToPos2", true, time, time)
        .Method<&CameraManager::MoveToPos2>("MoveToPos2", time)
        .Method<&CameraManager::MoveToLocalPos>("MoveToLocalPos")
        .Method<&CameraManager::MoveToLocalPosChangeSpeed>("MoveToLocalPosChangeSpeed")
        .Method<&CameraManager::killMainCameraTween>("killMainCameraTween")
        .Method<&CameraManager::SetCameraMsg>("SetCameraMsg")
        .Method<&CameraManager::ResetCameraPos>("ResetCameraPos")
        .Method<&CameraManager::ResetCameraRotation>("ResetCameraRotation")
        .Method<&CameraManager::GetCameraPos>("GetCameraPos")
        .Method<&CameraManager::GetCameraRotation>("GetCameraRotation")
        .Method<&CameraManager::GetScreenPoint>("GetScreenPoint")
        .Method<&CameraManager::GetCameraCanMove>("GetCameraCanMove")
        .Method<&CameraManager::SetCameraCanMove>("SetCameraCanMove")
        .Method<&CameraManager::SetNeedClick>("SetNeedClick")
        .Method<&CameraManager::SetVisible>("SetVisible")
        .Method<&CameraManager::SetMoveSpeedParam>("SetMoveSpeedParam")
        .Method<&CameraManager::SetZoomSpeedParam>("SetZoomSpeedParam")
        .Method<&CameraManager::SetMoveDampingParam>("SetMoveDampingParam")
        .Method<&CameraManager::SetInertiaDampingParam>("SetInertiaDampingParam")
        .Method<&CameraManager::SetTrailingMutipleParam>("SetTrailingMutipleParam")
        .Method<&CameraManager::ResetScreenMsg>("ResetScreenMsg")
        .Method<&CameraManager::ResetTargetPos>("ResetTargetPos")
        .Method<&CameraManager::SetPiSmoothDampState>("SetPiSmoothDampState")
        .Method<&CameraManager::BlurMainCamera>("BlurMainCamera")
        .Method<&CameraManager::SetClickBillBoard>("SetClickBillBoard");
}
