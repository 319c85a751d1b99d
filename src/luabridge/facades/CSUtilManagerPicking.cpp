/*
 * Answers scripts' questions about places, pointers, touches and dates. Random positions are drawn
 * around a centre, with or without a check against the navigation data. Object picking casts a ray
 * from a camera through the pointer, and both picking functions start from MainCamera, while the
 * widget checks go through the event system or a canvas's raycaster.
 */
#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "engine/input/Input.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/EventSystem.h"
#include "engine/widgets/GraphicRaycaster.h"
#include "luabridge/facades/CSUtilManager.h"

using namespace Engine;

namespace {

constexpr int sampleRounds = 30;
constexpr int usualShortestReach = 9, longestReach = 14;

SceneObject* ObjectUnderPointer(const Camera& camera) {
    const auto hit = Physics::Raycast(camera.ScreenPointToRay(Input::PointerPosition()));
    return hit ? &hit->GetObject() : nullptr;
}

}  // namespace

Vec3 CSUtilManager::RandomPoint(Vec3 center, float distance) {
    return RandomPointWithReach(center, distance, usualShortestReach);
}

// Tries up to 30 random candidates and returns the first position that navigation finds within
// reach of one. If all fail, it logs an error and returns the zero vector, so a zero result does
// not prove that a point was found.
Vec3 CSUtilManager::RandomPointWithReach(Vec3 center, float distance, int shortestReach) {
    for (int round = 0; round < sampleRounds; ++round) {
        const Vec3 candidate = center + RandomInUnitSphere() * distance;
        // The + 1 lets the longest reach itself be drawn: RandomPoint's shortest of 9 gives a
        // reach from 9 to 14.
        const auto reach = static_cast<float>(Random::Range(shortestReach, longestReach + 1));
        if (const auto found = Navigation::Sample(candidate, reach)) return *found;
    }
    Log::Error("采样位置错误:{},范围:{}", ToString(center), distance);
    return Vec3::zero;
}

Vec3 CSUtilManager::GetRandomSpherePos(Vec3 center, float len) {
    const Vec3 offset = RandomInUnitSphere();
    // The height of the offset is dropped, so the result keeps the centre's y. Centre (0, 2, 0),
    // offset (0.3, 0.8, 0.4) and length 10 give (3, 2, 4).
    return center + Vec3{offset.x, 0, offset.z} * len;
}

// Without a registered main camera, the child "Camera" of the object "MainCamera" is used. Callers
// get a reference and need no null check.
Camera& CSUtilManager::MainCamera() {
    if (Camera* camera = Camera::Main()) return *camera;
    const SceneObject& rig = Require(SceneObject::Find("MainCamera"), "the main camera");
    return Require(rig.GetTransform().Find("Camera"), "the main camera").GetObject().RequireComponent<Camera>();
}

SceneObject* CSUtilManager::GetCameraPointerSelectGObj() { return ObjectUnderPointer(MainCamera()); }

SceneObject* CSUtilManager::GetHighCameraPointerSelectGObj() {
    const Transform* high = MainCamera().GetTransform().Find("HighCamera");
    return high ? ObjectUnderPointer(high->GetObject().RequireComponent<Camera>()) : nullptr;
}

bool CSUtilManager::CheckIsPointerOverGameObject() { return EventSystem::IsPointerOver(Surface::Widgets); }

bool CSUtilManager::CheckIsPointerOverGameObject2() {
    return EventSystem::Raycast(Input::PointerPosition(), Surface::Widgets) != nullptr;
}

bool CSUtilManager::IsPointerOverUIObject(Canvas& canvas, Vec2 screenPosition) {
    return canvas.GetObject().RequireComponent<GraphicRaycaster>().Raycast(screenPosition) != nullptr;
}

int CSUtilManager::GetInputTouchCount() { return Input::TouchCount(); }

Touch CSUtilManager::GetInputTouchPhase(int num) { return Input::GetTouch(num); }

int CSUtilManager::GetTimeFrameCount() { return Clock::FrameCount(); }

int CSUtilManager::GetYear() { return Clock::LocalDate().year; }

int CSUtilManager::GetDayOfYear() { return Clock::LocalDate().dayOfYear; }
