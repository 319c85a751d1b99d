/*
 * Turns elapsed time into a sprite index. Each step moves a fractional position by that frame's
 * share of the sequence, and Show rounds it and assigns a sprite when the rounded index has
 * changed. With looping on, passing either end rewinds the sequence, may begin a pause and raises
 * the completion event.
 */
#include "core/components/CAnimActor.h"

#include <algorithm>

#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"

namespace Velmor::Component {

using namespace Engine;

void CAnimActor::OnCreate() {
    _sprite = GetObject().GetComponent<SpriteRenderer>();
    if (initialAnimation) SwitchAnimation(*initialAnimation);
}

void CAnimActor::SwitchAnimation(const std::string& name) {
    if (GetAnimationName() == name) return;
    const auto found =
        std::find_if(animations.begin(), animations.end(), [&](const auto& a) { return a.name == name; });
    if (found == animations.end()) return Log::Warning("Can't find animation \"{0}\".", name);
    _currentAnimation = *found;
    _currentFrame = 1;
    // No index is -1, so the next Show assigns a sprite even if it lands on the index shown
    // before.
    _prevFrame = -1;
}

std::optional<std::string> CAnimActor::GetAnimationName() const {
    return _currentAnimation ? std::optional(_currentAnimation->name) : std::nullopt;
}

void CAnimActor::GotoAndStop(float frame) {
    Show(Clamp(frame - 1, 0.0f, LastFrame()));
    Stop();
}

void CAnimActor::GotoAndPlay(float frame) {
    GotoAndStop(frame);
    Play();
}

int CAnimActor::RandomRangeInt(int lower, int upper) {
    return ToInt(lower + std::nearbyint(Random::Value() * (static_cast<double>(upper) - lower)));
}

int CAnimActor::CurrentFrame() const { return RoundToInt(Clamp(_currentFrame, 0.0f, LastFrame())); }

// The frame time is scaled already, so the engine's time scale acts twice.
float CAnimActor::FramesThisFrame() const {
    return _animationSpeed * Clock::DeltaTime() * Clock::GetTimeScale() * timeScale;
}

void CAnimActor::SetPlaying(bool playing) {
    _isPlaying = playing;
    _isPaused = false;
    _delay = 0;
}

void CAnimActor::Show(float position) {
    // Stored unclamped, so that OnFrame can see it pass an end; CurrentFrame clamps it for the
    // lookup.
    _currentFrame = position;
    if (TotalFrames() == 0 || CurrentFrame() == _prevFrame) return;
    _prevFrame = CurrentFrame();
    _sprite->sprite = _currentAnimation->frames[_prevFrame];
}

void CAnimActor::OnFrame() {
    if (!_isPlaying) {
        if (!_isPaused) return;
        _delay -= Clock::DeltaTime();
        if (_delay <= 0) Play();
        return;
    }
    // A pause never gets here, so JustFinished stays true through the whole loop delay.
    _complete = _complete == 1 ? 2 : 0;
    reverse ? PrevFrame() : NextFrame();
    if (loop && TotalFrames() > 0 && (reverse ? _currentFrame < 0 : _currentFrame > LastFrame())) CompleteLoop();
}

void CAnimActor::CompleteLoop() {
    Show(reverse ? LastFrame() : 0);
    if (loopDelay > 0) {
        // Set by hand, because Stop would clear both the delay and the pause.
        _delay = loopDelay;
        _isPlaying = false;
        _isPaused = true;
    }
    _complete = 1;
    EventAnimationComplete(*this, *GetAnimationName());
}

}  // namespace Velmor::Component
