/*
 * One timer gates the whole run: once it reaches `time` it stays past it, so the index advances
 * every frame until the last sprite resets both.
 */
#include "core/components/UIFrameAnimation.h"

#include "engine/base/Clock.h"

namespace Velmor::Component {

void UIFrameAnimation::OnFrame() {
    if (image && frameTime >= time) {
        if (index < sprites.size()) image->SetSprite(sprites[index]);
        if (++index >= sprites.size()) {
            index = 0;
            frameTime = 0;
        }
    }
    frameTime += Engine::Clock::DeltaTime();
}

}  // namespace Velmor::Component
