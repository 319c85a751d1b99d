#pragma once

#include "engine/widgets/Widget.h"

/// Lengthens an element that hangs from one anchor line so that it reaches its parent's bottom, less `offsetY`.
/// It does so once, in the late phase of its first frame.
class AdjustScreen : public Engine::Widget {
public:
    enum class AujustType { Bottom_Bottom = 40 };

    void ReCalculate();

    AujustType aujustType = AujustType::Bottom_Bottom;
    float offsetY = 0;

private:
    void OnLateFrame() override {
        if (std::exchange(isDirty, false)) ReCalculate();
    }

    Engine::Ref<Engine::RectTransform> parent;
    bool isDirty = true;
};
