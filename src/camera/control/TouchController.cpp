/*
 * Sorts touch input by the number of fingers: one drives press, drag and release, two drive the
 * zoom, and more than one gives up a pending tap. `isZoom` and `lastTouchCount` carry the gesture
 * from one call to the next. Turning is a separate call that keeps its own pivot between frames.
 */
#include "camera/control/TouchController.h"

#include "camera/control/CameraManager.h"
#include "camera/control/CenterPointController.h"
#include "camera/control/ClassicController.h"
#include "engine/base/Device.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/input/Input.h"

using namespace Engine;

namespace {

/// On a square screen, spreading the fingers by this many pixels in one frame is one zoom step.
constexpr float pixelsPerZoomStep = 400;
constexpr float turnFactor = 2.5f;

}  // namespace

template <class Panning>
TouchController<Panning>::TouchController()
    : screenRatio(static_cast<float>(Device::Current().screenWidth) /
                  static_cast<float>(Device::Current().screenHeight)) {}

template <class Panning>
void TouchController<Panning>::Initialize(Camera* mainCamera) {
    Panning::Initialize(mainCamera);
    Input::SetMultiTouchEnabled(true);
}

template <class Panning>
bool TouchController<Panning>::IsPointerGoingDown() const {
    return Input::TouchCount() > 0 && Input::GetTouch(0).phase == TouchPhase::Began;
}

template <class Panning>
void TouchController<Panning>::HandleInput() {
    if (!this->hadMouseDown) return;
    const int count = Input::TouchCount();
    // Cleared only at zero fingers, so the finger left after a pinch can still be refused by
    // `TakesSingleTouch`.
    if (count == 0) isZoom = false;
    if (count == 1 && TakesSingleTouch()) HandleSingleTouch();
    if (count >= 2) this->taps.Abandon();
    if (count == 2) Zoom();
    // Has to come after `Zoom`, which compares it with the previous call's count.
    lastTouchCount = count;
}

template <class Panning>
void TouchController<Panning>::HandleSingleTouch() {
    switch (Input::GetTouch(0).phase) {
        case TouchPhase::Began: this->isTouchMove = this->isTouchZoom = false; return this->Press(!this->isMoveMap);
        case TouchPhase::Moved: return this->Drag();
        case TouchPhase::Stationary: return;
        case TouchPhase::Ended:
            Log::Info("是否可回调{},isMoveMap={}", Text::FromBool(!this->isVisit), Text::FromBool(this->isMoveMap));
            return this->Release();
        case TouchPhase::Canceled: return this->taps.Abandon();
    }
}

template <class Panning>
void TouchController<Panning>::Zoom() {
    isZoom = true;
    this->curDamping = this->inertiaDamping;
    const float distance = Distance(Input::GetTouch(0).position, Input::GetTouch(1).position);
    const float spread = distance - std::exchange(_previousPinchDistance, distance);
    // On the first call of a pinch the stored distance is left from an earlier one, so the spread
    // means nothing yet; the new distance is already saved for the next call.
    if (lastTouchCount != 2) return;

    this->isTouchMove = false;
    this->isTouchZoom = true;
    // On a 2000 by 1000 screen the ratio is 2, so spreading by 80 pixels gives 80 / 800 = 0.1.
    this->AimZoom(std::min(spread / (screenRatio * pixelsPerZoomStep), 1.0f));
}

template <class Panning>
void TouchController<Panning>::Rotate() {
    if (Input::TouchCount() < 2) return;
    const Touch first = Input::GetTouch(0), second = Input::GetTouch(1);
    // The pivot is kept for the whole gesture, so the centre does not wander as the camera turns.
    if (!rotatePoint) rotatePoint = Require(BaseBehaviour::cameraMgr(), "the camera manager").GetScreenPoint();

    const Vec2 span = second.position - first.position;
    // Taking away both fingers' movement gives the line between them one frame ago. Fingers that
    // move in parallel leave it unchanged and cause no turn.
    const Vec2 spanBefore = span - (second.deltaPosition - first.deltaPosition);
    const float turn = SignedAngle(ToVec3(spanBefore), ToVec3(span), Vec3::forward);
    // Fingers that turn by 4 degrees turn the camera by 10.
    if (span != spanBefore) this->CameraTrans().RotateAround(*rotatePoint, Vec3::up, turnFactor * turn);

    this->isTouchMove = this->isTouchZoom = false;
    // Lifting either finger drops the pivot, and the next gesture finds a new one.
    if (first.IsOver() || second.IsOver()) rotatePoint.reset();
}

template class TouchController<ClassicController>;
template class TouchController<CenterPointController>;
