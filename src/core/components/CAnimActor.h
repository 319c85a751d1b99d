#pragma once

#include <optional>

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace Engine {
class Sprite;
class SpriteRenderer;
}  // namespace Engine

namespace Velmor::Component {

/// Plays named sequences of sprites on its object's sprite renderer, at 29 frames a second.
class CAnimActor : public Engine::Component {
public:
    struct AntAnimation {
        std::string name;
        std::vector<Engine::Ref<Engine::Sprite>> frames;
    };

    /// Selects a sequence, at its second sprite. An unknown name costs a warning.
    void SwitchAnimation(const std::string& name);
    std::optional<std::string> GetAnimationName() const;
    void SetAnimationName(const std::string& name) { SwitchAnimation(name); }

    void Play() { SetPlaying(true); }
    void Stop() { SetPlaying(false); }

    /// These count from 1.
    void GotoAndStop(float frame);
    void GotoAndPlay(float frame);
    void PlayRandomFrame() { GotoAndPlay(static_cast<float>(RandomRangeInt(1, TotalFrames()))); }

    /// By one frame's worth of time.
    void NextFrame() { Show(_currentFrame + FramesThisFrame()); }
    void PrevFrame() { Show(_currentFrame - FramesThisFrame()); }

    /// Both ends included, each with half the chance of the numbers between.
    static int RandomRangeInt(int lower, int upper);

    bool IsPlaying() const { return _isPlaying; }
    bool JustFinished() const { return _complete == 1; }
    int TotalFrames() const { return _currentAnimation ? static_cast<int>(_currentAnimation->frames.size()) : 0; }

    /// The sprite's index, from 0.
    int CurrentFrame() const;

    std::optional<std::string> initialAnimation;
    std::vector<AntAnimation> animations;
    float timeScale = 1;
    bool reverse = false;
    bool loop = true;     ///< Without it there is no completion.
    float loopDelay = 0;  ///< Seconds of pause after each loop.
    Engine::Event<CAnimActor&, const std::string&> EventAnimationComplete;

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    static constexpr float _animationSpeed = 29;

    float FramesThisFrame() const;
    float LastFrame() const { return static_cast<float>(std::max(TotalFrames() - 1, 0)); }
    void SetPlaying(bool playing);
    void Show(float position);
    void CompleteLoop();

    Engine::Ref<Engine::SpriteRenderer> _sprite;
    std::optional<AntAnimation> _currentAnimation;
    float _currentFrame = 1;
    bool _isPlaying = true;
    bool _isPaused = false;
    int _prevFrame = -1;
    int _complete = 0;  ///< 1 from a completion to the next step, then 2 for one step.
    float _delay = 0;
};

}  // namespace Velmor::Component
