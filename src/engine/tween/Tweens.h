#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/tween/Tween.h"

namespace Engine {

class Graphic;
class RectTransform;
class Transform;

/// The usual tweens. Each starts from what its target holds when its delay is over.
namespace Tweens {

Tween Move(Transform& target, Vec3 to, float duration);
Tween LocalMove(Transform& target, Vec3 to, float duration);
Tween Scale(Transform& target, Vec3 to, float duration);

/// Each Euler angle turns the shorter way.
Tween Rotate(Transform& target, Vec3 angles, float duration);
Tween LocalRotate(Transform& target, Vec3 angles, float duration);
Tween LookAt(Transform& target, Vec3 point, float duration);

Tween Size(RectTransform& target, Vec2 to, float duration);
Tween AnchoredPosition(RectTransform& target, Vec2 to, float duration);
Tween Tint(Graphic& target, Color to, float duration);
Tween Fade(Graphic& target, float alpha, float duration);

/// Any number. `target` may be null.
Tween Float(Object* target, float from, float to, float duration, Delegate<void(float)> set);

}  // namespace Tweens
}  // namespace Engine
