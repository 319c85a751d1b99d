#pragma once

#include "engine/widgets/Control.h"
#include "engine/widgets/WidgetEvent.h"

namespace Engine {

/// A control for a number in a range, which grows rightwards or upwards. It moves the anchors of its fill and its
/// handle within their parents.
class Slider : public Control, public DragHandler {
public:
    /// Clamped to the range, and rounded with `wholeNumbers`.
    float GetValue() const { return value; }
    void SetValue(float wanted);

    /// From 0 to 1.
    float GetNormalizedValue() const { return InverseLerp(minValue, maxValue, value); }

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

    float minValue = 0, maxValue = 1;
    bool wholeNumbers = false;
    bool vertical = false;
    Ref<RectTransform> fill, handle;
    WidgetEvent<float> onValueChanged;

protected:
    void OnEnable() override;

    /// The share of the track that the handle covers.
    virtual float GetHandleShare() const { return 0; }

    void ShowValue() const;

    /// Stores the value without reporting it, and answers whether it has changed.
    bool StoreValue(float wanted);

private:
    float value = 0;
};

}  // namespace Engine
