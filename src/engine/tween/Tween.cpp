/*
 * Plays tweens in the tween phase of the loop and works out what each one shows at a given time.
 * Making a tween puts its state in the player's list, and each step advances the states that are
 * not parts of a sequence. Advance adds the frame time and calls Seek, which turns the time into a
 * lap and a share of that lap, applies the eased value and passes the time on to the parts. A
 * sequence is the same state without a begin function. Handles, the player and sequences share the
 * ownership of a state.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/base/Clock.h"
#include "engine/base/Lasting.h"
#include "engine/base/Log.h"
#include "engine/base/Loop.h"

namespace Engine {
namespace {

/// Sums of frame times fall just short of the durations they add up to.
constexpr double tolerance = 1e-6;

// A NaN becomes 0 as well.
double NotNegative(float seconds) { return seconds > 0 ? seconds : 0; }

}  // namespace

struct Tween::State {
    struct Player {
        Player() {
            Loop::Add(Phase::Tweens, [this] { Step(); });
        }

        void Step() {
            // Callbacks may start tweens while this runs, which can move the list's storage. So it
            // goes by index, takes the state itself rather than its place in the list, and leaves
            // tweens added meanwhile to the next step.
            for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
                State& tween = *tweens[i];
                if (!tween.isPart && !Guarded([&] { tween.Advance(Clock::DeltaTime()); })) tween.End();
            }
            // Erased only after the loop, so that the indices hold. A part leaves the list but
            // lives on in the `parts` of its sequence.
            std::erase_if(tweens, [](const auto& tween) { return tween->ended || tween->isPart; });
        }

        std::vector<std::shared_ptr<State>> tweens;
    };

    struct Part {
        double start;
        std::shared_ptr<State> tween;
    };

    // A target that was null from the start has the id 0 and is never lost. A destroyed one still
    // has its id but no longer converts to true.
    bool HasLostATarget() const {
        return (target.GetInstanceId() != 0 && !target) ||
               std::any_of(parts.begin(), parts.end(), [](const Part& part) { return part.tween->HasLostATarget(); });
    }

    bool Moves(const Object* object) const {
        return target == object ||
               std::any_of(parts.begin(), parts.end(), [&](const Part& p) { return p.tween->Moves(object); });
    }

    // The delay counts once, not per lap: a delay of 0.5 and 3 laps of 2 seconds make 6.5.
    double Length() const { return delay + (loops < 0 ? INFINITY : duration * loops); }

    void Advance(double seconds) {
        if (HasLostATarget()) End();
        if (ended) return;
        elapsed += seconds;
        Seek(elapsed);
        // Seek has run `onComplete` by now, which End would otherwise drop. End is still needed,
        // as Seek does not mark the parts as ended.
        if (elapsed + tolerance >= Length()) End();
    }

    /// Shows the state at that time from its start, the delay included.
    void Seek(double time) {
        // The delay holds back only a tween that has not begun. One that has begun accepts earlier
        // times, even negative ones, so that a sequence can take it back to its start.
        if (ended || (!begun && time + tolerance < delay) || (target.GetInstanceId() != 0 && !target)) return;
        // Marked before `begin` runs, so the starting value is taken once, however often a
        // sequence replays this part.
        if (!std::exchange(begun, true) && begin) apply = begin();

        const bool over = time + tolerance >= Length();
        // The last state is already shown. Seeking back before the end clears the mark, and the
        // part can play again.
        if (over && completed) return;
        const double laps = duration > 0 ? std::max(time - delay, 0.0) / duration : 0;
        // At the very end the division would name a lap too many: 3 laps of 2 seconds at time 6
        // give 3, but the last lap is number 2, with a share of 1.
        const double lap = over ? loops - 1 : std::floor(laps);
        double share = over || duration <= 0 ? 1 : laps - lap;
        // Odd laps run in reverse: at 1.25 laps the share 0.25 becomes 0.75.
        if (mode == LoopMode::BackAndForth && std::fmod(lap, 2) == 1) share = 1 - share;

        if (apply)
            apply(Eased(ease, static_cast<float>(share)) +
                  (mode == LoopMode::Incremental ? static_cast<float>(lap) : 0));
        // A new lap first brings the parts to the end of the old one, so that none is left halfway
        // when a long frame jumps over the border. The call below then takes them back. Back and
        // forth has no such jump.
        if (lap != std::exchange(lastLap, lap) && mode != LoopMode::BackAndForth) SeekParts(duration);
        SeekParts(share * duration);

        completed = over;
        // Setting the value or seeking the parts may have killed this tween, and then it must not
        // complete.
        if (!over || ended) return;
        // A part stays open, since a looping sequence will seek it again.
        if (!isPart) ended = true;
        // Taken out of the field first, so that it runs once even if the part is replayed, and so
        // that a Kill from inside it does not destroy the function being run.
        if (onComplete) Guarded(std::exchange(onComplete, nullptr));
    }

    /// Going back, the later parts are undone first, so that the earlier ones have the last word.
    void SeekParts(double time) {
        const bool backwards = time < std::exchange(partsTime, time);
        for (std::size_t i = 0; i < parts.size() && !ended; ++i) {
            const Part part = parts[backwards ? parts.size() - 1 - i : i];
            // Forwards, parts that are not yet due are left alone. Backwards, every part is
            // sought: with a start of 2 and a time of 0.5 it gets -1.5, which shows its start if
            // it has begun and does nothing if it has not.
            if (backwards || time + tolerance >= part.start) part.tween->Seek(time - part.start);
        }
    }

    // Only marks the state and its parts; the list is left to the player's next step, so this may
    // be called while the list is being walked.
    void End() {
        ended = true;
        onComplete = nullptr;
        for (const Part& part : parts) part.tween->End();
    }

    // Refuses without a word what cannot be a part: null, the sequence itself, a part of another
    // sequence, or a tween that has begun or ended. A tween with a `begin` of its own takes no
    // parts, nor does a sequence that has begun or become a part.
    void Add(const std::shared_ptr<State>& part, double start) {
        const bool usable = part && part.get() != this && !part->isPart && !part->begun && !part->ended;
        if (!usable || begin || begun || ended || isPart) return;
        part->isPart = true;
        // Endless loops become a single one, or the sequence could never get past this part.
        part->loops = std::max(part->loops, 1);
        parts.push_back({start, part});
        // The part's length is read just here, so its delay and loops must be set before it is
        // added. The maximum is for joined parts: 2 seconds joined by 3 at the same start make 3.
        duration = std::max(duration, start + part->Length());
    }

    Ref<Object> target;
    // Empty for a sequence, which is how Add tells it from a tween that moves something.
    std::function<Apply()> begin;
    Apply apply;
    std::vector<Part> parts;
    Action onComplete;

    // Of one lap, without the delay. Adding parts extends it.
    double duration = 0;
    double delay = 0;
    int loops = 1;
    LoopMode mode = LoopMode::Restart;
    Ease ease = Ease::Default;

    // Counted by Advance alone; a part gets its time from its sequence instead.
    double elapsed = 0;
    double lastLap = 0;
    // The time last given to the parts, by which SeekParts knows the direction.
    double partsTime = 0;
    bool isPart = false;
    bool begun = false;
    // Whether the final state is the one shown now. Unlike `ended`, it can be cleared again.
    bool completed = false;
    bool ended = false;
};

// The player's list holds the state too, so the tween plays on when the caller drops the handle.
Tween Tween::Sequence() {
    Tween tween;
    tween.state = Lasting<State::Player>().tweens.emplace_back(std::make_shared<State>());
    return tween;
}

Tween Tween::Start(Object* target, float duration, std::function<Apply()> begin) {
    Tween tween = Sequence();
    tween.state->target = target;
    tween.state->duration = NotNegative(duration);
    tween.state->begin = std::move(begin);
    return tween;
}

void Tween::KillAll(const Object* target) {
    // A tween without a target would match null, and all of those would be killed.
    if (!target) return;
    for (const auto& tween : Lasting<State::Player>().tweens)
        if (tween->Moves(target)) tween->End();
}

const Tween& Tween::Append(const Tween& part) const {
    if (state) state->Add(part.state, state->duration);
    return *this;
}

// Takes the start of the last part, not its end. After parts of 2 and 1 seconds, a joined tween
// starts at 2, and the next appended one when the longer of the two is over.
const Tween& Tween::Join(const Tween& part) const {
    if (state) state->Add(part.state, state->parts.empty() ? 0 : state->parts.back().start);
    return *this;
}

// A tween without target or `begin` sets nothing and merely takes up time.
const Tween& Tween::AppendInterval(float seconds) const { return Append(Start(nullptr, seconds, nullptr)); }

// Used only where there is a value to apply, so on a sequence it has no effect; the parts keep
// their own eases.
const Tween& Tween::SetEase(Ease ease) const {
    if (state) state->ease = ease;
    return *this;
}

const Tween& Tween::SetDelay(float seconds) const {
    if (state) state->delay = NotNegative(seconds);
    return *this;
}

const Tween& Tween::SetLoops(int count, LoopMode mode) const {
    // A part's length is already counted in its sequence, so its loops are fixed.
    if (!state || state->isPart) return *this;
    state->loops = count == 0 ? 1 : count;
    state->mode = mode;
    return *this;
}

const Tween& Tween::OnComplete(Action action) const {
    // An ended tween would never run the action, so it does not keep it either.
    if (IsPlaying()) state->onComplete = std::move(action);
    return *this;
}

void Tween::Kill() const {
    // Ending drops `onComplete`, and that function may own the very handle this is called on. The
    // copy keeps the state alive until End returns.
    if (const std::shared_ptr<State> kept = state) kept->End();
}

bool Tween::IsPlaying() const { return state && !state->ended && !state->HasLostATarget(); }

}  // namespace Engine
