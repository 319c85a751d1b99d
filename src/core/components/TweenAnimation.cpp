/*
 * Starts a tween for each chosen rectangle and keeps them all, so that stopping can kill them
 * together.
 */
#include "core/components/TweenAnimation.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/RectTransform.h"

namespace Velmor::Component {

using namespace Engine;

void TweenAnimation::SetPlay(bool play) {
    for (const Tween& tween : std::exchange(tweeners, {}))
        if (!play) tween.Kill();
    if (!play) return;

    PlayOn(GetObject().GetComponent<RectTransform>());
    if (Children)
        for (RectTransform* rectangle : GetObject().GetComponentsInChildren<RectTransform>()) PlayOn(rectangle);
}

void TweenAnimation::PlayOn(RectTransform* rectangle) {
    const bool sizes = tweenType == TweenType::SizeDelta;
    // Type None starts nothing, and neither does an object without a rectangle.
    if (!rectangle || (!sizes && tweenType != TweenType::AnchPos)) return;
    // A size of (100, 50) with a multiple of 1.2 ends at (120, 60). With Children set, each
    // rectangle computes its own end in turn.
    if (sizes && endSizeMultiple != 1) endValue = rectangle->GetSizeDelta() * endSizeMultiple;

    const Tween tween = (sizes ? Tweens::Size : Tweens::AnchoredPosition)(*rectangle, endValue, duration);
    tweeners.push_back(tween.SetEase(ease).SetDelay(delay).SetLoops(loops, type));
}

}  // namespace Velmor::Component
