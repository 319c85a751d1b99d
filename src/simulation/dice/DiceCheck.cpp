/*
 * Lets a die fall under physics until its local height is below snapHeight, then takes it over and
 * turns it onto the face given to SetResult. The result has to be set before that moment, because
 * the angle is worked out once, on the step that snaps.
 */
#include "simulation/dice/DiceCheck.h"

#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"

using namespace Engine;

namespace {

constexpr float snapHeight = 11;
constexpr float snapTime = 0.05f;
constexpr float snapTimeScale = 1.2f;

float AnyAngle() { return static_cast<float>(Random::Range(0, 360)); }

}  // namespace

void DiceCheck::SetResult(int face) {
    result = face;
    snapped = false;
}

Vec3 DiceCheck::GetAngle() const {
    const float yaw = GetTransform().GetLocalEulerAngles().y;
    // With result 3 and a yaw of 40 this gives (0, 40, 90). Faces 2 and 5 also get a random last
    // angle.
    switch (result) {
        case 1: return {0, yaw, 270};           // 炮
        case 2: return {90, yaw, AnyAngle()};   // 宝箱
        case 3: return {0, yaw, 90};            // 锅
        case 5: return {270, yaw, AnyAngle()};  // 金币
        case 6: return {0, yaw, 180};           // 问号
        default: return {0, yaw, 0};            // 偷, which is face 4
    }
}

void DiceCheck::OnCreate() { rig = GetObject().GetComponent<Rigidbody>(); }

void DiceCheck::OnFixedStep() {
    // The height is tested first, so the flag is set only on the step that really snaps.
    if (GetTransform().GetLocalPosition().y >= snapHeight || std::exchange(snapped, true)) return;
    Clock::SetTimeScale(snapTimeScale);
    // Physics must let go of the die, or it would work against the tween.
    rig->SetKinematic(true);
    Tweens::LocalRotate(GetTransform(), GetAngle(), snapTime);
    // Cleared only after GetAngle has read it.
    result = 0;
}
