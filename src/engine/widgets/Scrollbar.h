#pragma once

#include "engine/widgets/Slider.h"

namespace Engine {

/// A slider whose handle is as long as the share of a content that is in view.
class Scrollbar : public Slider {
public:
    float GetSize() const { return size; }

    void SetSize(float share) {
        size = share > 0 ? Clamp01(share) : 0;
        ShowValue();
    }

private:
    float GetHandleShare() const override { return size; }

    float size = 0.2f;
};

}  // namespace Engine
