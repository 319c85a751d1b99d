/*
 * Gives a rectangle the size that the layout elements on its object ask for, each axis by its own
 * mode. A setter only requests a layout; LayOut then measures each constrained axis and leaves an
 * unconstrained one alone.
 */
#include "engine/widgets/SizeFitter.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"

namespace Engine {

void SizeFitter::SetHorizontalFit(FitMode mode) {
    horizontalFit = mode;
    RequestLayout();
}

void SizeFitter::SetVerticalFit(FitMode mode) {
    verticalFit = mode;
    RequestLayout();
}

/// The width comes first, because the height of a text or a grid depends on it.
void SizeFitter::LayOut() {
    RectTransform& own = GetRectTransform();
    if (horizontalFit != FitMode::Unconstrained) own.SetSize({Measure(true, horizontalFit), own.GetRect().height});
    if (verticalFit != FitMode::Unconstrained) own.SetSize({own.GetRect().width, Measure(false, verticalFit)});
}

float SizeFitter::Measure(bool width, FitMode mode) const {
    // Starting from zero means that an object with no active layout element shrinks to nothing on
    // a constrained axis.
    float largest = 0;
    for (const Component* component : GetObject().Components()) {
        const auto* element = dynamic_cast<const LayoutElement*>(component);
        if (!element || !component->IsActive()) continue;
        if (mode == FitMode::MinSize)
            largest = std::max(largest, width ? element->GetMinimumSize().x : element->GetMinimumSize().y);
        else
            largest = std::max(largest, width ? element->GetPreferredWidth() : element->GetPreferredHeight());
    }
    return largest;
}

}  // namespace Engine
