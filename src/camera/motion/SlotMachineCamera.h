#pragma once

#include "engine/base/Delegate.h"
#include "engine/math/Curve.h"
#include "engine/math/Quat.h"
#include "engine/scene/Component.h"

namespace Engine {
class CanvasGroup;
}

/// Sits on the slot machine's canvas, and flies a camera to the front of the machine and back along a bowed arc.
///
/// The static operations act on the instance that started last. Without one, or without a camera, they raise and
/// change nothing. Only a flight that is animated calls back, just before the camera's last placement.
class SlotMachineCamera : public Engine::Component {
public:
    enum class PlayStatus { None = 0, Playing = 1, Played = 2, InversePlay = 3 };

    /// Ignored unless the status is `None`.
    static void Play(Engine::Transform* cam, bool bMoveAni, Engine::Action playEndCallBack);

    /// Puts the camera in front of the machine at once, whatever the status.
    static void ForcePlay(Engine::Transform* cam, bool bMoveAni, Engine::Action playEndCallBack);

    /// Ignored unless the status is `Played`.
    static void PlayInverse(Engine::Transform* cam, bool bMoveAni, Engine::Action playInverseEndCallBack,
                            Engine::Vec3 backPos, Engine::Vec3 backRotation);

    static void SetCamToSlotDistance(float dis) { Registered().camSlotDistance = dis; }

    /// Freezes the flight, and leaves the status as it is.
    void Stop() { play = false; }
    static void Reset();

    static bool IsPlay() { return status == PlayStatus::Played; }
    static bool IsPlayIng() { return status == PlayStatus::Playing; }
    static bool IsMoving() { return IsPlayIng() || status == PlayStatus::InversePlay; }

    /// Shows or hides the machine's content, which is its first child.
    static void SetChildActive(bool isActive);
    void delayFadeIn();

    Engine::Curve curveY;         ///< The height on the way in: 1 at the camera's own, 0 at the machine's.
    Engine::Curve curveInverseY;  ///< The height on the way back: 0 at the machine's, 1 at the destination's.
    float duration = 0.5f;
    float camSlotDistance = 9;

private:
    static SlotMachineCamera& Registered();

    /// The registered instance, when it and the camera are fit to fly.
    static SlotMachineCamera& Ready(const Engine::Transform* cam);

    void OnStart() override;
    void OnLateFrame() override;

    void Begin(PlayStatus flight, Engine::Transform& cam, bool animated, Engine::Action onEnd);
    void SetUpFlyIn();
    void SetUpReturn(Engine::Vec3 backRotation);
    void Finish();
    void Jump();
    Engine::Vec3 PositionAt(float t) const;
    Engine::Quat RotationAt(float t) const;

    static inline Engine::Ref<SlotMachineCamera> slotMachineCamera;
    static inline PlayStatus status = PlayStatus::None;

    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Engine::Ref<Engine::Transform> targetCam;
    Engine::Action fadeIn;  ///< Kept, so that a new visit restarts its timer.
    Engine::Action endCallBack;
    bool bMoveAni = true;
    bool play = false;
    float totalTime = 0;

    Engine::Vec3 startPos, zoomInPoint;  ///< The ends of the way in,
    Engine::Vec3 startPos2, backPos;     ///< and of the way back.
    Engine::Vec3 center;                 ///< Of the arc, at height 0.
    Engine::Vec3 startDir, endDir;       ///< Directions on the way in; Euler angles on the way back.
    bool isZoomPointInLeft = false;      ///< Decides which way the camera turns on the way back.
};
