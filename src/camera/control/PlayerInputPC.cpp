/*
 * Adds wheel zoom to the mouse drag, and turning with the right button.
 */
#include "camera/control/PlayerInputPC.h"

#include "camera/control/CameraManager.h"
#include "engine/input/Input.h"

using namespace Engine;

namespace {

constexpr float arrivalDistance = 0.01f;
// An axis value of 2 turns the camera by 25 degrees.
constexpr float degreesPerAxisUnit = 5 * 2.5f;

}  // namespace

bool PlayerInputPC::IsSmoothing() const { return isTouchMove && Distance(CameraPosition(), target) > arrivalDistance; }

void PlayerInputPC::HandleInput() {
    // Runs ahead of the base handler, whose `hadMouseDown` check therefore does not hold back the
    // wheel.
    Zoom();
    MouseController::HandleInput();
}

void PlayerInputPC::Rotate() {
    if (!Input::IsHeld(MouseButton::Right)) return;
    const Vec3 pivot = Require(BaseBehaviour::cameraMgr(), "the camera manager").GetScreenPoint();
    CameraTrans().RotateAround(pivot, Vec3::up, Input::MouseAxes().x * degreesPerAxisUnit);
    // Easing on would pull the camera towards a target set before the turn.
    isTouchMove = false;
}
