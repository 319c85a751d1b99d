/*
 * Finds the building under the pointer by a ray, and answers presses and releases with scale
 * tweens. A press remembers up to one function building and one mail building; a release casts
 * again, reports what it hits now, and hands whatever is still remembered to `Abandon`, which
 * restores it without a report.
 */
#include "camera/control/BuildingTaps.h"

#include "camera/control/Picking.h"
#include "core/util/Util.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "simulation/buildings/BaseBuilding.h"

using namespace Engine;

namespace {

constexpr Vec3 functionBuildBeginScale{1.6f, 1.6f, 1.6f};
constexpr Vec3 mailBuildBeginScale = Vec3::one;
// A pressed function building shrinks to 1.6 * 0.8 = 1.28, the mail building to 0.8.
constexpr float pressedPart = 0.8f;
constexpr float scaleTime = 0.2f;

// Null is skipped, so callers can pass on a miss or an empty field unchecked.
void Scale(SceneObject* building, Vec3 scale) {
    if (building) Tweens::Scale(building->GetTransform(), scale, scaleTime);
}

template <class Id>
void GrowAndReport(SceneObject& building, Vec3 restScale, Id id) {
    // The script hears of the tap only when the tween completes, so the id is captured by value.
    Tweens::Scale(building.GetTransform(), restScale, scaleTime).OnComplete([id] {
        Velmor::Utility::Util::CallLuaMethod("ClickFunctionBuild", id);
    });
}

BaseBuilding* BuildingOf(const SceneObject* object) { return object ? object->GetComponent<BaseBuilding>() : nullptr; }

}  // namespace

void BuildingTaps::CheckClickFunctionBuildDown(const Camera& camera, Vec2 point) {
    // A press that never saw its release grows back before the fields are overwritten.
    Abandon();
    if (SceneObject* hit = TryGetRaycastHitFunctionBuild(camera, point); BuildingOf(hit)) curClickFunctionBuild = hit;
    curClickMailBuild = TryGetRaycastHitMailArea(camera, point);
    Scale(curClickFunctionBuild, functionBuildBeginScale * pressedPart);
    Scale(curClickMailBuild, mailBuildBeginScale * pressedPart);
}

void BuildingTaps::CheckClickFunctionBuildUp(const Camera& camera, Vec2 point) {
    if (const BaseBuilding* building = BuildingOf(TryGetRaycastHitFunctionBuild(camera, point))) {
        GrowAndReport(building->GetObject(), functionBuildBeginScale, building->buildingCfgID);
        // Forgotten here, so that `Abandon` below does not start a second tween on it.
        if (curClickFunctionBuild == &building->GetObject()) curClickFunctionBuild = nullptr;
    }
    if (SceneObject* mail = TryGetRaycastHitMailArea(camera, point)) {
        GrowAndReport(*mail, mailBuildBeginScale, "Mail");
        if (curClickMailBuild == mail) curClickMailBuild = nullptr;
    }
    Abandon();
}

void BuildingTaps::Abandon() {
    Scale(std::exchange(curClickFunctionBuild, nullptr), functionBuildBeginScale);
    Scale(std::exchange(curClickMailBuild, nullptr), mailBuildBeginScale);
}

SceneObject* BuildingTaps::TryGetRaycastHitFunctionBuild(const Camera& camera, Vec2 touch) {
    return Picking::ObjectAt(camera, touch, "BuildFunction");
}

SceneObject* BuildingTaps::TryGetRaycastHitMailArea(const Camera& camera, Vec2 touch) {
    return Picking::ObjectAt(camera, touch, "MailBuilding");
}
