#pragma once

#include <functional>
#include <memory>

#include "engine/base/Delegate.h"
#include "engine/tween/Ease.h"
#include "engine/types/Object.h"

namespace Engine {

enum class LoopMode { Restart, BackAndForth, Incremental };

/// A handle of a change over scaled time. It plays by itself, from the next tween phase on, so it can be set up after
/// it is made. When its target is destroyed it ends quietly, without completing. Everything is harmless on a null
/// handle and on a tween that has ended. Tweens.h has the usual ones.
class Tween {
public:
    /// Sets the target for a progress from 0 to 1, or beyond with some eases and with incremental loops.
    using Apply = std::function<void(float progress)>;

    Tween() = default;

    /// `begin` runs when the delay is over, and takes the starting value. Neither it nor what it answers runs once
    /// `target`, if there is one, is destroyed; so they may refer to it.
    static Tween Start(Object* target, float duration, std::function<Apply()> begin);

    /// Plays what is appended, one after the other. It ends when any of their targets is destroyed.
    static Tween Sequence();

    /// Kills the tweens of that target, and the sequences that hold one.
    static void KillAll(const Object* target);

    // For a sequence that has not begun. The tween becomes a part of it.
    const Tween& Append(const Tween& part) const;
    const Tween& Join(const Tween& part) const;  ///< Together with the part before.
    const Tween& AppendInterval(float seconds) const;

    const Tween& SetEase(Ease ease) const;
    const Tween& SetDelay(float seconds) const;

    /// A negative count is without end; 0 counts as 1.
    const Tween& SetLoops(int count, LoopMode mode = LoopMode::Restart) const;

    /// Replaces the earlier one. It runs once, after the last value has been set.
    const Tween& OnComplete(Action action) const;

    /// Ends it where it stands, without completing.
    void Kill() const;

    bool IsPlaying() const;

    explicit operator bool() const { return state != nullptr; }
    bool operator==(const Tween&) const = default;

private:
    struct State;

    std::shared_ptr<State> state;
};

}  // namespace Engine
