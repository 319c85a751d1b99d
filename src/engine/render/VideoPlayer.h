#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Runs through the length of a clip, in unscaled time, and reports its end. It shows no picture.
class VideoPlayer : public Component {
public:
    void Play() { playing = true; }
    void Pause() { playing = false; }
    void Stop();

    bool IsPlaying() const { return playing; }
    float GetTime() const { return time; }

    float length = 0;  ///< Seconds.
    bool loop = false;
    bool playOnEnable = true;
    Event<> onEndReached;  ///< At the end of every round.

private:
    void OnEnable() override { playing = playing || playOnEnable; }
    void OnDisable() override { Stop(); }
    void OnFrame() override;

    bool playing = false;
    float time = 0;
};

}  // namespace Engine
