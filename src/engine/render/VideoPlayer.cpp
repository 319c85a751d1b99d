/*
 * Counts unscaled time while playing, and raises an event when the length is reached.
 */
#include "engine/render/VideoPlayer.h"

#include "engine/base/Clock.h"
#include "engine/math/Scalar.h"

namespace Engine {

void VideoPlayer::Stop() {
    playing = false;
    time = 0;
}

void VideoPlayer::OnFrame() {
    if (!playing) return;
    time += Clock::UnscaledDeltaTime();
    if (time < length) return;
    time = Repeat(time, length);
    if (!loop) Stop();
    // Comes last, so a handler can call `Play` without `Stop` undoing it.
    onEndReached();
}

}  // namespace Engine
