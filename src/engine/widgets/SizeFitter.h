#pragma once

#include "engine/widgets/Widget.h"

namespace Engine {

enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

/// Sizes its rectangle to the text, image or grid on its object; to the largest, of several.
class SizeFitter : public Widget {
public:
    FitMode GetHorizontalFit() const { return horizontalFit; }
    FitMode GetVerticalFit() const { return verticalFit; }
    void SetHorizontalFit(FitMode mode);
    void SetVerticalFit(FitMode mode);

private:
    void OnEnable() override { RequestLayout(); }
    void LayOut() override;

    float Measure(bool width, FitMode mode) const;

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;
};

}  // namespace Engine
