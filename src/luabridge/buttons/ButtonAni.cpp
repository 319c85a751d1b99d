/*
 * Plays the press feedback through short tweens of scale and tint, all based on the rest scale
 * stored at the first press.
 */
#include "luabridge/buttons/ButtonAni.h"

#include "engine/tween/Tweens.h"

using namespace Engine;

void ButtonAni::OnPointerDown(const PointerEvent&) {
    constexpr float pressedScale = 0.95f;
    // Zero means "not stored yet". Storing once keeps a press during the return tween from taking
    // a half-shrunk scale as the rest: 1 gives 0.95 each time.
    if (oriScale == Vec3::zero) oriScale = GetTransform().GetLocalScale();
    TweenTo(oriScale * pressedScale, color);
}

void ButtonAni::OnPointerUp(const PointerEvent& eventData) {
    if (!eventData.dragging) DoBack(true);
}

void ButtonAni::DoBack(bool isAni) {
    if (oriScale == Vec3::zero) return;
    if (isAni) return TweenTo(oriScale, Color::white);
    GetTransform().SetLocalScale(oriScale);
    for (Graphic* graphic : aniGraphicList)
        if (graphic) graphic->SetColor(Color::white);
}

void ButtonAni::TweenTo(Vec3 scale, Color tint) {
    Tweens::Scale(GetTransform(), scale, aniTime);
    for (Graphic* graphic : aniGraphicList)
        if (graphic) Tweens::Tint(*graphic, tint, aniTime);
}
