/*
 * Builds the ready-made tweens on two patterns: Property interpolates a value straight to its
 * goal, and Turn adds a share of an angle difference to the starting angles. Both read the start
 * inside the function they hand to Tween::Start, so a tween in a sequence sets out from where the
 * earlier parts left its target. Float is given its start instead.
 */
#include "engine/tween/Tweens.h"

#include "engine/scene/Transform.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/RectTransform.h"

namespace Engine::Tweens {
namespace {

/// Lands exactly on `to`.
template <class T>
T Between(T from, T to, float progress) {
    // Interpolation may miss `to` by a rounding error. Other values beyond 1 carry on along the
    // line: from 10 to 20, a progress of 2.5 gives 35.
    return progress == 1 ? to : LerpUnclamped(from, to, progress);
}

// `get` and `set` may be member functions or lambdas, as std::invoke calls either with the target
// first.
template <class Target, class T>
Tween Property(Target& target, auto get, auto set, T to, float duration) {
    return Tween::Start(&target, duration, [=, &target]() -> Tween::Apply {
        const T from = std::invoke(get, target);
        return [=, &target](float progress) { std::invoke(set, target, Between(from, to, progress)); };
    });
}

// `goal` is a function, so that a goal which depends on the target is worked out at the start of
// the motion and not when the tween is made.
Tween Turn(Transform& target, auto get, auto set, auto goal, float duration) {
    return Tween::Start(&target, duration, [=, &target]() -> Tween::Apply {
        const Vec3 from = (target.*get)(), to = goal();
        const Vec3 turn{DeltaAngle(from.x, to.x), DeltaAngle(from.y, to.y), DeltaAngle(from.z, to.z)};
        // From 350 to 10 degrees the turn is 20, so this passes 360 and ends at 370, the same
        // direction, rather than going back through 180.
        return [=, &target](float progress) { (target.*set)(from + turn * progress); };
    });
}

}  // namespace

Tween Move(Transform& target, Vec3 to, float duration) {
    return Property(target, &Transform::GetPosition, &Transform::SetPosition, to, duration);
}

Tween LocalMove(Transform& target, Vec3 to, float duration) {
    return Property(target, &Transform::GetLocalPosition, &Transform::SetLocalPosition, to, duration);
}

Tween Scale(Transform& target, Vec3 to, float duration) {
    return Property(target, &Transform::GetLocalScale, &Transform::SetLocalScale, to, duration);
}

Tween Rotate(Transform& target, Vec3 angles, float duration) {
    return Turn(target, &Transform::GetEulerAngles, &Transform::SetEulerAngles, [=] { return angles; }, duration);
}

Tween LocalRotate(Transform& target, Vec3 angles, float duration) {
    return Turn(
        target, &Transform::GetLocalEulerAngles, &Transform::SetLocalEulerAngles, [=] { return angles; }, duration);
}

Tween LookAt(Transform& target, Vec3 point, float duration) {
    // The direction is taken from where the target stands when the tween begins. A point at that
    // very place gives no direction, and then the target keeps its angles.
    const auto goal = [=, &target] {
        const Vec3 direction = Normalized(point - target.GetPosition());
        return direction == Vec3::zero ? target.GetEulerAngles() : Quat::LookRotation(direction).EulerAngles();
    };
    return Turn(target, &Transform::GetEulerAngles, &Transform::SetEulerAngles, goal, duration);
}

Tween Size(RectTransform& target, Vec2 to, float duration) {
    return Property(target, &RectTransform::GetSizeDelta, &RectTransform::SetSizeDelta, to, duration);
}

Tween AnchoredPosition(RectTransform& target, Vec2 to, float duration) {
    return Property(target, &RectTransform::GetAnchoredPosition, &RectTransform::SetAnchoredPosition, to, duration);
}

Tween Tint(Graphic& target, Color to, float duration) {
    return Property(target, &Graphic::GetColor, &Graphic::SetColor, to, duration);
}

Tween Fade(Graphic& target, float alpha, float duration) {
    const auto get = [](const Graphic& graphic) { return graphic.GetColor().a; };
    // Reads the colour afresh each time and replaces just its alpha, so the other channels can
    // change while the fade runs.
    const auto set = [](Graphic& graphic, float value) { graphic.SetColor(graphic.GetColor().WithAlpha(value)); };
    return Property(target, get, set, alpha, duration);
}

// The target serves only to end the tween when it is destroyed; the value goes nowhere but to
// `set`.
Tween Float(Object* target, float from, float to, float duration, Delegate<void(float)> set) {
    return Tween::Start(target, duration,
                        [=]() -> Tween::Apply { return [=](float progress) { set(Between(from, to, progress)); }; });
}

}  // namespace Engine::Tweens
