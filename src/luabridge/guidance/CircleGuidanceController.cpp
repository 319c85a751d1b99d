/*
 * Shrinks a round hole onto a target. A refresh measures the target and the screen and widens the
 * radius, and each frame then eases it back and hands it to the material.
 */
#include "luabridge/guidance/CircleGuidanceController.h"

#include "camera/optimize/EventPenetrate.h"
#include "engine/base/Clock.h"
#include "engine/render/Material.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Canvas.h"

using namespace Engine;

void CircleGuidanceController::Start() {
    eventpentrate = GetObject().AddComponent<EventPenetrate>();
    eventpentrate->target = target;
    RefreshMask();
}

void CircleGuidanceController::SetTarget(RectTransform* rectangle) {
    target = rectangle;
    RefreshMask();
}

void CircleGuidanceController::RefreshMask() {
    const auto [corners, center] = CenterOnTarget();
    // Half the diagonal, so the circle meets the target's corners: 300 by 400 gives 250.
    _radius = Distance(corners[0], corners[2]) / 2;
    // The hole opens as far as the farthest corner, or stays wider if it was.
    for (const Vec2 corner : CanvasCornersOf(canvas->GetRectTransform()))
        _currentRadius = std::max(Distance(corner, center), _currentRadius);
    _material->SetFloat("_Slider", _currentRadius);
}

void CircleGuidanceController::OnFrame() {
    const float radius = SmoothDamp(_currentRadius, _radius, _shrinkVelocity, _shrinkTime, Clock::DeltaTime());
    if (Approximately(radius, _currentRadius)) return;
    _currentRadius = radius;
    if (_material) _material->SetFloat("_Slider", radius);
}
