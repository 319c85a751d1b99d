#pragma once

#include <string>
#include <vector>

#include "engine/tween/Tween.h"

namespace Engine {
class ContentNode;
}

namespace Engine::Toolkit {

class Container;
class Element;

/// An animation of a container and its descendants.
class Transition {
public:
    /// Raises for a fault in `node`.
    Transition(std::string name, Container& owner, const ContentNode& node);

    /// From the start. One that is stopped, played again or loses its container does not complete.
    void Play(Action onComplete = {});
    void Stop() const { tween.Kill(); }
    bool IsPlaying() const { return tween.IsPlaying(); }

    const std::string name;
    int times = 1;              ///< Without end when negative.
    bool playsOnStage = false;  ///< Begins by itself each time its container comes onto the stage.

private:
    struct Track {
        Ref<Element> target;
        void (*set)(Element&, float);
        float from, to, start, duration;
        Ease ease;
    };

    static void Show(const std::vector<Track>& tracks, float time);
    void AddStep(const ContentNode& step);

    Ref<Container> owner;
    std::vector<Track> tracks;  ///< By their start.
    float length = 0;
    Tween tween;
};

}  // namespace Engine::Toolkit
