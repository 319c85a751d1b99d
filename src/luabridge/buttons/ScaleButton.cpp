/*
 * Runs a press from check to scale tween to Lua callback. `OnPointerDown` asks `CheckCanMakeEf`
 * and keeps the answer in `bMakeEf`, which `OnPointerUp` needs before it animates or calls the
 * click function. `ScaleTo` carries out every scale change and adjusts the "btnGraphic" child with
 * it.
 */
#include "luabridge/buttons/ScaleButton.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "luabridge/buttons/ClickGuard.h"

using namespace Engine;

void ScaleButton::SetScaleTime(float time1, float time2, float time3) {
    downScaleTime = time1;
    upScaleTime = time2;
    bigScaleTime = time3;
}

void ScaleButton::SetCheckEvent(Script::Table paramLuaT, Script::Function paramLuaFunc) {
    luaT = std::move(paramLuaT);
    luaFunc = std::move(paramLuaFunc);
}

void ScaleButton::OnCreate() { btnGraphicTrans = GetTransform().Find("btnGraphic"); }

bool ScaleButton::CheckCanMakeEf() const {
    if (!ClickGuard::IgnoresToolkit(GetObject()) && ClickGuard::HitsToolkit()) return false;
    if (ClickGuard::WindowIsOpening()) return false;
    // The check function counts only when a table was set with it; otherwise the press is allowed.
    return !luaT || !luaFunc || luaFunc.Call<bool>();
}

void ScaleButton::OnPointerDown(const PointerEvent& event) {
    // Cleared before the early returns, so the release after a refused press cannot reuse an older
    // permission.
    bMakeEf = false;
    Log::Info("按下:{}", GetName());
    if (!TakesInput()) return;
    bMakeEf = CheckCanMakeEf();
    if (!bMakeEf) return Log::Info("不可响应");

    beginScale = GetTransform().GetLocalScale();
    Button::OnPointerDown(event);
    Tween::KillAll(&GetTransform());
    ScaleTo(downScale, downScaleTime);
}

void ScaleButton::OnPointerUp(const PointerEvent& event) {
    Log::Info("松开:{}", GetName());
    Button::OnPointerUp(event);
    if (!TakesInput() || !bMakeEf) return;

    Tween::KillAll(&GetTransform());
    const bool makeEffect = event.IsHovering(GetObject());
    DoPointerUpScaleEF(makeEffect);
    if (makeEffect && clickLuaEventFunc) clickLuaEventFunc(luaT, GetObject());
}

void ScaleButton::OnPointerExit(const PointerEvent& event) {
    Log::Info("离开:{}", GetName());
    if (TakesInput()) Button::OnPointerExit(event);
}

void ScaleButton::DoPointerUpScaleEF(bool makeEffect) {
    if (!makeEffect || !IsPointEffectMakeEffect()) return ScaleTo(beginScale, upScaleTime);
    if (!bDoUpScaleRevert) return ScaleTo(upScale, upScaleTime);
    // The button may be gone when the first tween ends, hence the `Ref` tested before use.
    ScaleTo(bigScale, bigScaleTime, [self = Ref(*this)] {
        if (self) self->ScaleTo(self->upScale, self->upScaleTime);
    });
}

void ScaleButton::ScaleTo(Vec3 scale, float duration, Action then) {
    Tweens::Scale(GetTransform(), scale, duration).OnComplete(std::move(then));
    // With `beginScale.x` 1 and a target of 0.9 the child gets about 1.11, and 0.9 × 1.11 is about
    // 1 again. The test for zero avoids the division.
    if (btnGraphicTrans && scale.x != 0) btnGraphicTrans->SetLocalScale(Vec3::one * (beginScale.x / scale.x));
}
