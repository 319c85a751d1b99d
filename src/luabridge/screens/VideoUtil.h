#pragma once

#include "engine/render/VideoPlayer.h"

/// Lets scripts hear of a video's end.
class VideoUtil {
public:
    static void AddCompleteListen(Engine::VideoPlayer& video, Engine::Action action) {
        video.onEndReached.Add(std::move(action));
    }
};
