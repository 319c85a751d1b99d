/*
 * Shows a marker over a clicked building. Show ends any running animation, switches the object,
 * places it at the building's point on the screen and starts a new sequence, which switches the
 * object off when it completes. Placing and animating need uiCamera, from InitCamera or from
 * content, before Show is called.
 */
#include "simulation/buildings/BuildingSelecting.h"

#include "camera/control/CameraManager.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/RectTransform.h"

using namespace Engine;

namespace {

constexpr Vec2 liftInPixels{0, 50};
constexpr float scaleTime = 0.15f;

}  // namespace

void BuildingSelecting::InitCamera(Camera* camera) { uiCamera = camera; }

void BuildingSelecting::Show(bool isShow, SceneObject* clickGo) {
    // Comes first, or the end of an earlier sequence could hide the marker that is being shown
    // now.
    KillSequence();
    GetObject().SetActive(isShow);
    if (!isShow) return;
    if (RectTransform* rectangle = RectTransform::Of(&GetTransform())) {
        rectangle->SetOffsetMin({});
        rectangle->SetOffsetMax({});
    }
    if (!uiCamera) return;
    PlaceOver(Require(clickGo, "the clicked building"));
    PopUp();
}

void BuildingSelecting::PlaceOver(const SceneObject& building) {
    CameraManager& manager = Require(BaseBehaviour::cameraMgr(), "the camera manager");
    const Camera& camera = Require(manager.mainCamera(), "the main camera").RequireComponent<Camera>();
    // The lift is added in screen pixels, before the change to local units: a building seen at
    // (300, 200) gets its marker at (300, 250), however far away it is.
    const Vec2 onScreen = ToVec2(camera.WorldToScreenPoint(building.GetTransform().GetPosition())) + liftInPixels;
    auto& rectangle = GetObject().RequireComponent<RectTransform>();
    rectangle.SetLocalPosition(ToVec3(rectangle.ScreenToLocal(onScreen, uiCamera).value_or(Vec2{})));
}

void BuildingSelecting::PopUp() {
    const std::array images{&*img1, &*img2, &*img3, &*img4};
    for (Transform* image : images) image->SetLocalScale(Vec3::zero);
    sequence = Tween::Sequence().OnComplete([self = Ref(this)] {
        if (self) self->GetObject().SetActive(false);
    });
    // The steps run one after another, since each is appended: four images grow, then the same
    // four shrink, which takes 8 × 0.15 = 1.2 in all.
    for (const Vec3 scale : {Vec3::one, Vec3::zero})
        for (Transform* image : images) sequence.Append(Tweens::Scale(*image, scale, scaleTime));
}

// Empties the member before the kill, so a repeated call, as from OnDisable, finds no old
// sequence.
void BuildingSelecting::KillSequence() { std::exchange(sequence, {}).Kill(); }
