/*
 * Polls the left mouse button and passes its changes to the panning class as press, drag and
 * release. Nothing is passed on while `hadMouseDown` is false. Wheel zoom and the velocity limit
 * are separate steps that work on the same damping, target and velocity state.
 */
#include "camera/control/MouseController.h"

#include "camera/control/CenterPointController.h"
#include "camera/control/ClassicController.h"
#include "camera/control/Picking.h"
#include "engine/base/ThreadPool.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

using namespace Engine;

template <class Panning>
bool MouseController<Panning>::IsPointerGoingDown() const {
    return Input::WasPressed(MouseButton::Left);
}

template <class Panning>
void MouseController<Panning>::HandleInput() {
    if (!this->hadMouseDown) return;
    // Press comes first, so a drag or release in the same frame already has its starting point.
    if (Input::WasPressed(MouseButton::Left)) this->Press(true);
    if (Input::IsHeld(MouseButton::Left)) this->Drag();
    if (Input::WasReleased(MouseButton::Left)) this->Release();
}

template <class Panning>
void MouseController<Panning>::Zoom() {
    const float wheel = Input::WheelAxis(), height = this->CameraPosition().y;
    // Each limit blocks one direction, so a camera past it can still return: below `ZoomNearestY`,
    // a positive wheel is ignored and a negative one works.
    if (wheel == 0 || (wheel > 0 && height < this->ZoomNearestY) || (wheel < 0 && height > this->ZoomFarestY)) return;
    this->curDamping = this->inertiaDamping;
    this->AimZoom(wheel);
}

template <class Panning>
void MouseController<Panning>::SetTimeOut(ElaspsedEventHandle cb, int time) {
    // Dividing by 1000.0 keeps fractions: 1500 gives 1.5 seconds.
    ThreadPool::After(time / 1000.0, std::move(cb));
}

template <class Panning>
void MouseController<Panning>::CheckRealVelocity() {
    constexpr int sides = 4;
    constexpr float margin = 30;
    for (int side = 0; side < sides; ++side) {
        const Transform& border = *At(this->map.borders, side);
        const Vec3 forward = border.GetForward();
        const float room = Dot(border.GetPosition() - forward * margin - this->CameraPosition(), forward);
        const float wanted = Dot(this->realVelocity, forward);
        // Scaling the whole vector keeps its direction. With a border 50 ahead, the room is 20, so
        // a wanted 40 is halved. At 20 from the border the room is -10, and a wanted 5 becomes
        // -10, back to the margin.
        if (wanted > room && wanted != 0) this->realVelocity *= room / wanted;
    }
}

template <class Panning>
SceneObject* MouseController<Panning>::TryGetRaycastHitBuilding(Vec2 touch) const {
    return Picking::ObjectAt(*this->_mainCamera, touch, "MovableBuilding");
}

template <class Panning>
SceneObject* MouseController<Panning>::TryGetRaycastHitBloackArea(Vec2 touch) const {
    return Picking::ObjectAt(*this->_mainCamera, touch, "BlockArea");
}

template <class Panning>
SceneObject* MouseController<Panning>::TryGetRaycastHitDirection(Vec2 touch) const {
    return Picking::ObjectAt(*this->_mainCamera, touch, "Direction");
}

// The template bodies are in this source file, so another panning class needs its own line here to
// link.
template class MouseController<ClassicController>;
template class MouseController<CenterPointController>;
