/*
 * Moves a camera to a point in front of the slot machine and back, one step in each late frame. A
 * static call checks the registered instance, stores the flight with `Begin`, then works out its
 * path with a `SetUp` method; `OnLateFrame` or `Jump` places the camera and `Finish` moves the
 * status on. The status is shared by all instances, while `play` belongs to one, and a flight
 * advances only when both agree. `PositionAt`, `RotationAt` and `Jump` read the direction of
 * flight from the status, so they have to run before `Finish`.
 */
#include "camera/motion/SlotMachineCamera.h"

#include "camera/control/CameraManager.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/toolkit/Timers.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/CanvasGroup.h"

using namespace Engine;

namespace {

// The fade ends 0.2 + 0.3 = 0.5 seconds after `Play`, which is also the default `duration` of the
// flight.
constexpr float fadeDelay = 0.2f;
constexpr float fadeTime = 0.3f;

/// How far the arc's centre lies from the middle of the way, along the camera's view.
constexpr float arcDepth = 100;

constexpr Vec3 Flat(Vec3 v) { return {v.x, 0, v.z}; }

// Called for the ways in only; the return leaves this state of the manager alone.
void StopController() { Require(BaseBehaviour::cameraMgr(), "the camera manager").SetPiSmoothDampState(false); }

}  // namespace

void SlotMachineCamera::OnStart() {
    canvasGroup = GetObject().GetComponent<CanvasGroup>();
    // Holds a `Ref` and checks it, because the timer may fire after the component is gone.
    fadeIn = [self = Ref(this)] {
        if (self) self->delayFadeIn();
    };
    slotMachineCamera = this;
}

SlotMachineCamera& SlotMachineCamera::Registered() { return Require(slotMachineCamera, "the slot machine"); }

// Runs before anything is changed, so that a missing part raises with status, alpha and content
// untouched.
SlotMachineCamera& SlotMachineCamera::Ready(const Transform* cam) {
    SlotMachineCamera& machine = Registered();
    Require(machine.canvasGroup, "the slot machine's canvas group");
    Require(cam, "the camera");
    return machine;
}

void SlotMachineCamera::Play(Transform* cam, bool bMoveAni, Action playEndCallBack) {
    if (status != PlayStatus::None) return;
    SlotMachineCamera& machine = Ready(cam);
    SetChildActive(true);
    // An animated visit starts invisible and fades in after the delay; otherwise the canvas shows
    // at once and the next `OnLateFrame` jumps the camera.
    machine.canvasGroup->alpha = bMoveAni ? 0 : 1;
    if (bMoveAni) Toolkit::Timers::Add(fadeDelay, 1, machine.fadeIn);
    machine.Begin(PlayStatus::Playing, *cam, bMoveAni, std::move(playEndCallBack));
    machine.SetUpFlyIn();
    StopController();
}

// The callback is stored but not called, even with `bMoveAni` set, because `Jump` finishes the
// flight here and now.
void SlotMachineCamera::ForcePlay(Transform* cam, bool bMoveAni, Action playEndCallBack) {
    SlotMachineCamera& machine = Ready(cam);
    machine.canvasGroup->alpha = 1;
    SetChildActive(true);
    machine.Begin(PlayStatus::Playing, *cam, bMoveAni, std::move(playEndCallBack));
    machine.SetUpFlyIn();
    machine.Jump();
    StopController();
}

void SlotMachineCamera::PlayInverse(Transform* cam, bool bMoveAni, Action playInverseEndCallBack, Vec3 backPos,
                                    Vec3 backRotation) {
    if (status != PlayStatus::Played) return;
    SlotMachineCamera& machine = Ready(cam);
    machine.canvasGroup->alpha = 0;
    SetChildActive(false);
    // Has to be set before `SetUpReturn`, which puts the arc's centre between the two ends.
    machine.backPos = backPos;
    machine.Begin(PlayStatus::InversePlay, *cam, bMoveAni, std::move(playInverseEndCallBack));
    machine.SetUpReturn(backRotation);
}

// The camera stays where the flight left it, and the end callback is not called.
void SlotMachineCamera::Reset() {
    Registered().Stop();
    status = PlayStatus::None;
}

void SlotMachineCamera::SetChildActive(bool isActive) {
    const Transform& machine = Registered().GetTransform();
    if (machine.GetChildCount() > 0) machine.GetChild(0).GetObject().SetActive(isActive);
}

void SlotMachineCamera::delayFadeIn() {
    if (!canvasGroup) return;
    Tweens::Float(canvasGroup, canvasGroup->alpha, 1, fadeTime,
                  [group = canvasGroup](float alpha) { group->alpha = alpha; });
}

// Comes before the `SetUp` methods, since they read `targetCam`.
void SlotMachineCamera::Begin(PlayStatus flight, Transform& cam, bool animated, Action onEnd) {
    status = flight;
    targetCam = cam;
    bMoveAni = animated;
    endCallBack = std::move(onEnd);
    totalTime = 0;
    play = true;
}

void SlotMachineCamera::SetUpFlyIn() {
    const Transform& machine = GetTransform();
    // With the default distance of 9, a machine at z = 0 facing along +z gets the point z = -9,
    // and the camera ends up looking along +z.
    zoomInPoint = machine.GetPosition() - machine.GetForward() * camSlotDistance;
    startPos = targetCam->GetPosition();
    startDir = targetCam->GetForward();
    endDir = Normalized(machine.GetPosition() - zoomInPoint);
    center = Flat((startPos + zoomInPoint) / 2 - startDir * arcDepth);

    // Judged from where the previous visit ended.
    isZoomPointInLeft = Cross(Flat(startDir), Normalized(Flat(zoomInPoint) - backPos)).y < 0;
}

void SlotMachineCamera::SetUpReturn(Vec3 backRotation) {
    center = Flat((startPos2 + backPos) / 2 + targetCam->GetForward() * arcDepth);
    startDir = targetCam->GetEulerAngles();
    endDir = backRotation;
    // Only a negative yaw is affected: -90 becomes 270 with the flag set and stays -90 without it,
    // the same heading reached by turning the other way. A yaw of 90 stays 90 in both cases.
    endDir.y = std::fmod(backRotation.y + (isZoomPointInLeft ? 360.0f : 0.0f), 360.0f);
}

void SlotMachineCamera::OnLateFrame() {
    if (!play || !IsMoving()) return;
    // Stopped first, so that a lost camera raises once and not in every frame. The status still
    // says moving, so `Play` is ignored until `Reset`.
    if (!targetCam) Stop();
    Transform& cam = Require(targetCam, "the camera in flight");
    if (!bMoveAni) return Jump();

    totalTime += Clock::DeltaTime();
    // A duration of zero or less arrives at once, without a division. At 0.5 seconds, a total of
    // 0.4 gives t = 0.8, exactly 0.5 gives 1 but is not yet an arrival, and 0.6 arrives with t
    // held at 1.
    const bool arrived = !(duration > 0) || totalTime / duration > 1;
    const float t = arrived ? 1 : totalTime / duration;

    // Worked out first, because the callback may begin the next flight.
    const Vec3 position = PositionAt(t);
    const Quat rotation = RotationAt(t);
    if (arrived) {
        if (IsPlayIng()) startPos2 = cam.GetPosition();
        Finish();
        if (endCallBack) Guarded(endCallBack);
    }
    // The callback may have destroyed the camera.
    if (!cam.IsAlive()) return;
    cam.SetPosition(position);
    cam.SetRotation(rotation);
}

void SlotMachineCamera::Finish() {
    play = false;
    status = IsPlayIng() ? PlayStatus::Played : PlayStatus::None;
}

// Ends the flight without the callback. `Finish` comes last because the lines before it still need
// the status.
void SlotMachineCamera::Jump() {
    if (IsPlayIng()) startPos2 = zoomInPoint;
    targetCam->SetPosition(IsPlayIng() ? zoomInPoint : backPos);
    targetCam->SetRotation(RotationAt(1));
    Finish();
}

Vec3 SlotMachineCamera::PositionAt(float t) const {
    const Vec3 from = IsPlayIng() ? startPos : startPos2, to = IsPlayIng() ? zoomInPoint : backPos;
    // The arc is swung in the horizontal plane only, round a centre at height 0; the height comes
    // from a curve of its own.
    Vec3 position = center + Slerp(Flat(from) - center, Flat(to) - center, t);
    // The ends are swapped between the two ways because the curves run in opposite senses. Going
    // in from height 10 to 2, a curve value of 0.25 gives 4; going back from 2 to 10, 0.25 gives 4
    // as well. Unclamped, so a curve may overshoot either end.
    position.y = IsPlayIng() ? LerpUnclamped(to.y, from.y, curveY.Evaluate(t))
                             : LerpUnclamped(from.y, to.y, curveInverseY.Evaluate(t));
    return position;
}

// On the way back the three angles are blended as plain numbers, not along the shortest turn,
// which is why `SetUpReturn` chooses between -90 and 270.
Quat SlotMachineCamera::RotationAt(float t) const {
    const Vec3 blend = Lerp(startDir, endDir, t);
    return IsPlayIng() ? Quat::LookRotation(blend) : Quat::Euler(blend);
}
