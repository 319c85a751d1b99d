/*
 * Fills two stacked images one after the other, and kills the running sequence first so that two
 * never write the same fills.
 */
#include "core/components/CMultiProgressBar.h"

#include "core/extensions/TransformExtensions.h"
#include "engine/tween/Tweens.h"

namespace Velmor::Component {

using namespace Engine;

void CMultiProgressBar::OnStart() {
    for (const auto& [image, name] :
         {std::pair(&fillMiddle, "FillMiddle"), {&fillTop, "FillTop"}, {&background, "Background"}})
        if (!*image) *image = Extensions::TransformExtensions::GetChild<Image>(&GetTransform(), name);
}

void CMultiProgressBar::SetValue(float value) {
    constexpr float seconds = 0.5f;
    const float from = fillMiddle->GetFillAmount();
    filling.Kill();
    filling = Tween::Sequence();
    // Appended tweens run in turn: from 0.2 to 0.8, the middle fill arrives after half a second
    // and the top one after a full second.
    for (const Ref<Image>& fill : {fillMiddle, fillTop})
        if (fill)
            filling.Append(
                Tweens::Float(fill, from, value, seconds, [fill](float amount) { fill->SetFillAmount(amount); }));
}

void CMultiProgressBar::Reset() {
    for (Image* fill : {fillMiddle, fillTop})
        if (fill) fill->SetFillAmount(0);
}

}  // namespace Velmor::Component
