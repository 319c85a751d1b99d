/*
 * Classifies positions by their local x in each border's space: positive is outside, about zero is
 * on the border, negative is inside. The first border in child order that does not answer "inside"
 * decides, so that order matters near corners. Position queries can replace `attachBorder` but do
 * not clear it; `Collect` does, as does `ClassicController::MoveTo` once the camera is inside.
 */
#include "camera/control/MapBorders.h"

#include <algorithm>

#include "camera/control/Picking.h"
#include "engine/scene/SceneObject.h"

using namespace Engine;

namespace {

/// No border at all leaves every position inside.
BoundaryState SideOf(const Transform* border, Vec3 pos) {
    if (!border) return BoundaryState::InnerBoundary;
    const float x = border->InverseTransformPoint(pos).x;
    if (x > MapBorders::PRECISION) return BoundaryState::OutsideBoundary;
    return std::abs(x) < MapBorders::PRECISION ? BoundaryState::OnBoundary : BoundaryState::InnerBoundary;
}

}  // namespace

void MapBorders::Collect(std::string_view rootPath) {
    const SceneObject* root = SceneObject::Find(rootPath);
    borders = root ? root->GetTransform().CopyChildren() : std::vector<Ref<Transform>>();
    attachBorder = nullptr;
    // The loop walks a copy, so it stays valid even if activating an object leads to a change of
    // `borders`.
    for (const Transform* border : std::vector(borders))
        if (border) border->GetObject().SetActive(true);
}

Transform* MapBorders::Deciding(Vec3 pos) const {
    for (Transform* border : borders)
        if (SideOf(border, pos) != BoundaryState::InnerBoundary) return border;
    return nullptr;
}

BoundaryState MapBorders::CheckBoundaryState(Vec3 pos) {
    Transform* border = Deciding(pos);
    if (border) attachBorder = border;
    return SideOf(border, pos);
}

BoundaryState MapBorders::CheckBoundaryState2(Vec3 pos) const { return SideOf(Deciding(pos), pos); }

// Being on a border does not count; a position past two borders at a corner gives 2.
int MapBorders::GetOutsideBoundaryCount(Vec3 pos) const {
    const auto isOutside = [&](Transform* border) { return SideOf(border, pos) == BoundaryState::OutsideBoundary; };
    return static_cast<int>(std::ranges::count_if(borders, isOutside));
}

void MapBorders::AttachAhead(Vec3 origin, Vec3 heading) {
    if (attachBorder) return;
    // Dropping y keeps the ray level at the height of `origin`, however the drag step is tilted.
    if (const auto hit = Picking::Cast({origin, {heading.x, 0, heading.z}}, "MapBound"))
        attachBorder = hit->GetTransform();
}
