#pragma once

#include "engine/tween/Tween.h"
#include "engine/widgets/Image.h"

namespace Velmor::Component {

/// A bar of three stacked images, in which the middle fill runs ahead and the top fill follows.
class CMultiProgressBar : public Engine::Component {
public:
    /// Each fill takes half a second, from where the middle one stands now.
    void SetValue(float value);
    void Reset();
    void SetColors() {}

    // Those that are not set are found among the children at the start.
    Engine::Ref<Engine::Image> fillMiddle, fillTop, background;

private:
    void OnStart() override;

    Engine::Tween filling;
};

}  // namespace Velmor::Component
