/*
 * Logs an error after a drag step whose vertical offset reaches 1; the step still stands.
 */
#include "camera/control/PlayerInputMobile.h"

#include "engine/base/Log.h"

void PlayerInputMobile::MoveMap() {
    TouchController::MoveMap();
    if (std::abs(cam_frameOffset.y) >= 1) Engine::Log::Error("错误:镜头与镜头不齐平");
}
