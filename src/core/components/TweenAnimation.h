#pragma once

#include "core/framework/GameBehaviour.h"
#include "engine/math/Vector.h"
#include "engine/tween/Tween.h"

namespace Engine {
class RectTransform;
}

namespace Velmor::Component {

enum class TweenType { None, SizeDelta, AnchPos };

/// An authored tween of its rectangle's size or position, usually without end.
class TweenAnimation : public GameBehaviour {
public:
    /// Playing again forgets the earlier tweens without killing them.
    void SetPlay(bool play);

    TweenType tweenType = TweenType::None;
    int loops = -1;
    Engine::LoopMode type = Engine::LoopMode::BackAndForth;
    float duration = 0;
    float delay = 0;
    float endSizeMultiple = 1;  ///< Unless 1, each play overwrites `endValue` with the size times this.
    Engine::Vec2 endValue;
    Engine::Ease ease = Engine::Ease::Default;
    bool Children = false;  ///< Every active rectangle of the subtree as well, its own once more among them.

private:
    void PlayOn(Engine::RectTransform* rectangle);

    std::vector<Engine::Tween> tweeners;
};

}  // namespace Velmor::Component
