/*
 * Runs coroutines across frames, each up to a wait that is not yet due. The promise stores what a
 * routine awaits in its State; Start runs the routine at once and hands it to the scheduler if it
 * has not ended. The scheduler then visits it in the phase that its innermost wait belongs to. An
 * awaited routine that is unstarted becomes the `inner` of the waiting one, so a root drives its
 * chain from the deepest link, and errors pass outwards. A stop that comes while routine code is
 * executing is only marked, and completed when that code returns.
 */
#include "engine/routines/Routine.h"

#include <utility>
#include <vector>

#include "engine/base/Clock.h"
#include "engine/base/Lasting.h"
#include "engine/base/Loop.h"

namespace Engine {
namespace {

RoutineWatcher watcherInForce;

/// Puts a watcher in force for as long as it lives. Every routine's every step passes here, mostly with none.
class InForce {
public:
    explicit InForce(const RoutineWatcher& watcher) : changes(watcher != watcherInForce) {
        if (changes) before = std::exchange(watcherInForce, watcher);
    }
    InForce(const InForce&) = delete;
    InForce& operator=(const InForce&) = delete;
    ~InForce() {
        if (changes) watcherInForce = std::move(before);
    }

private:
    bool changes;
    RoutineWatcher before;
};

}  // namespace

void WatchRoutines(const RoutineWatcher& watcher, const std::function<void()>& work) {
    const InForce inForce(watcher);
    work();
}

RoutineWatcher WatcherInForce() { return watcherInForce; }

void CallWatched(const RoutineWatcher& watcher, FunctionRef<void()> work) {
    // Compared before InForce sets the watcher, after which the two would be equal.
    const bool elsewhere = watcher != watcherInForce;
    const InForce inForce(watcher);
    // In the same care nothing is told here: a routine that lets the error escape tells this
    // watcher itself, which would then hear it twice.
    if (!elsewhere || !watcher) return work();
    try {
        work();
    } catch (const std::exception& error) {
        (*watcher)(error);
        throw;
    }
}

struct Routine::State {
    /// Runs the started routines.
    struct Scheduler {
        Scheduler() {
            for (const Phase phase : {Phase::FixedRoutines, Phase::Routines, Phase::EndOfFrame})
                Loop::Add(phase, [this, phase] { Pass(phase); });
        }

        void Pass(Phase phase) {
            // The count is fixed first, so a routine started during the pass, which has just had
            // its first run, waits for a later one. Indexing is needed because such a start can
            // move the vector's storage.
            for (std::size_t i = 0, count = started.size(); i < count; ++i) {
                State& root = *started[i];
                if (!root.ended && root.Innermost().PhaseOfWait() == phase) root.RunWhileDue(true);
            }
            std::erase_if(started, [](const auto& state) { return state->ended; });
        }

        std::vector<std::shared_ptr<State>> started;
    };

    ~State() { End(); }

    State& Innermost() { return inner ? inner->Innermost() : *this; }

    Phase PhaseOfWait() const {
        if (wait.kind == Wait::Kind::FixedStep) return Phase::FixedRoutines;
        return wait.kind == Wait::Kind::EndOfFrame ? Phase::EndOfFrame : Phase::Routines;
    }

    /// `inItsPhase` is false straight after the wait has begun.
    bool IsDue(bool inItsPhase) {
        const int frames = Clock::FrameCount() - sinceFrame;
        // The margin is relative for float rounding in long waits and absolute for short ones. For
        // 0.1f, about 0.1000000015, the result is about 0.099999, so an elapsed 0.1 is enough.
        const double nearly = wait.amount * (1 - 2e-7) - 1e-6;  // Five frames of 0.02 s are 0.1f seconds.
        switch (wait.kind) {
            // Even a count of 0 waits one frame. Begun in frame 10, a wait of 2 is due in frame
            // 12.
            case Wait::Kind::Frames: return frames > 0 && frames >= wait.amount;
            // The negated comparison lets a NaN amount end on the next frame; with `>=` it would
            // never end.
            case Wait::Kind::Seconds: return frames > 0 && !(Clock::Time() - sinceTime < nearly);
            case Wait::Kind::RealSeconds: return frames > 0 && !(Clock::UnscaledTime() - sinceTime < nearly);
            case Wait::Kind::FixedStep:
            case Wait::Kind::EndOfFrame: return inItsPhase;
            case Wait::Kind::Condition: return TestCondition();
            case Wait::Kind::Routine: return wait.routine.IsDone();
        }
        return true;
    }

    // When the condition throws, `holds` stays true, so the wait counts as over and the routine
    // resumes, to meet the kept error at its `co_await`. An empty condition holds at once.
    bool TestCondition() {
        bool holds = true;
        Run([&] { holds = !wait.condition || wait.condition(); });
        return holds;
    }

    /// Runs the routine's own code, during which a stop is put off. Its error is kept in `error`.
    template <class Work>
    void Run(Work work) {
        running = true;
        try {
            work();
        } catch (...) {
            error = std::current_exception();
        }
        running = false;
        if (ended) End();
    }

    /// Runs to the next wait or the end.
    void Resume() {
        if (ended) return;
        Run([&] { coroutine.resume(); });
        if (coroutine && coroutine.done()) End();
        // Stamped after the resume, because `wait` is now the one that the routine has just begun.
        sinceFrame = Clock::FrameCount();
        sinceTime = wait.kind == Wait::Kind::RealSeconds ? Clock::UnscaledTime() : Clock::Time();
    }

    /// For a started routine: goes on, with those that run as parts of it, until one has to wait.
    void RunWhileDue(bool inItsPhase) {
        const InForce inForce(watcher);
        // A wait begun in this loop has not had its phase yet. Without the reset, a routine that
        // awaits FixedStep over and over would never leave one pass.
        for (; !ended; inItsPhase = false) {
            State* outer = this;
            while (outer->inner && outer->inner->inner) outer = outer->inner.get();
            const std::shared_ptr<State> part = outer->inner;
            State& current = part ? *part : *this;

            if (current.ended) {
                // The outer routine raises this when it resumes, which the next round does, as its
                // wait is now over.
                outer->error = std::exchange(current.error, nullptr);
                outer->inner.reset();
            } else if (current.WaitsForUnstarted()) {
                // Marking it as started keeps a second waiter from adopting it too; that one just
                // waits until it is done.
                current.inner = current.wait.routine.state;
                current.inner->started = true;
            } else if (current.IsDue(inItsPhase)) {
                current.Resume();
            } else {
                return;
            }
        }
        // A stop that came from inside a running part left this routine's own teardown undone, so
        // it is completed here.
        End();
        if (!error) return;
        const std::exception_ptr escaped = std::exchange(error, nullptr);
        const auto raise = [&] { std::rethrow_exception(escaped); };
        Guarded(raise);
        if (const RoutineWatcher told = watcher)
            Guarded([&] {
                try {
                    raise();
                } catch (const std::exception& caught) {
                    (*told)(caught);
                }
            });
    }

    bool WaitsForUnstarted() const {
        return wait.kind == Wait::Kind::Routine && !wait.routine.IsStarted() && !wait.routine.IsDone();
    }

    // Marks this routine, then its part, but destroys nothing while code of either is executing,
    // since destroying a coroutine that is not suspended is undefined.
    void End() {
        ended = true;
        if (const auto part = inner) part->End();
        if (running || IsInnerRunning()) return;  // Called again when that has returned.
        // Cleared before the destroy, because destructors in the coroutine may call Stop and come
        // back here.
        if (coroutine) std::exchange(coroutine, nullptr).destroy();
        wait = {};
        inner.reset();
    }

    bool IsInnerRunning() const { return inner && (inner->running || inner->IsInnerRunning()); }

    std::coroutine_handle<promise_type> coroutine;
    // This wait holds at once, so a fresh routine is due on its first check.
    Wait wait = Until(nullptr);
    int sinceFrame = 0;
    double sinceTime = 0;
    std::shared_ptr<State> inner;  ///< The unstarted routine that this one waits for, and so runs.
    std::exception_ptr error;      ///< Raised by its code, or to be raised where it waits.
    RoutineWatcher watcher;        ///< Of a started routine.
    bool started = false;
    bool running = false;
    bool ended = false;
};

void Routine::Start() const {
    // The copy keeps the state alive while the routine runs, even if its code drops this handle.
    const std::shared_ptr<State> root = state;
    if (!root) throw Error("the routine is missing");
    if (root->ended || root->running || std::exchange(root->started, true)) return;
    root->watcher = watcherInForce;
    root->RunWhileDue(false);
    if (!root->ended) Lasting<State::Scheduler>().started.push_back(root);
}

void Routine::Stop() const {
    if (const std::shared_ptr<State> kept = state) kept->End();
}

bool Routine::Advance() const {
    const std::shared_ptr<State> kept = state;
    if (IsDone()) return false;
    if (kept->started || kept->running) throw Error("a running routine cannot be advanced by hand");
    // The wait is not tested: a routine that stopped at Seconds(5) goes straight on.
    kept->Resume();
    if (kept->error) std::rethrow_exception(std::exchange(kept->error, nullptr));
    return !kept->ended;
}

const Wait& Routine::Yielded() const { return Require(state, "the routine").wait; }
bool Routine::IsStarted() const { return state && state->started; }
bool Routine::IsDone() const { return !state || state->ended; }

Wait Finished(std::shared_ptr<Operation> operation) {
    return Until([operation = std::move(operation)] { return !operation || operation->IsDone(); });
}

Wait Finished(Routine routine) { return {Wait::Kind::Routine, 0, nullptr, std::move(routine)}; }

Routine Routine::promise_type::get_return_object() {
    Routine routine;
    routine.state = std::make_shared<State>();
    // A plain pointer, because the state owns the coroutine and a shared pointer back would make a
    // cycle.
    state = routine.state.get();
    state->coroutine = std::coroutine_handle<promise_type>::from_promise(*this);
    return routine;
}

void Routine::promise_type::unhandled_exception() const { state->error = std::current_exception(); }

auto Routine::promise_type::await_transform(Wait wait) const -> Suspension {
    state->wait = std::move(wait);
    return {{}, state};
}

auto Routine::promise_type::await_transform(Routine routine) const -> Suspension {
    return await_transform(Finished(std::move(routine)));
}

auto Routine::promise_type::await_transform(std::shared_ptr<Operation> operation) const -> Suspension {
    return await_transform(Finished(std::move(operation)));
}

void Routine::promise_type::Suspension::await_resume() const {
    // Raised at the `co_await`, where the routine can catch it. Clearing it keeps a caught error
    // from being reported again at the end.
    if (state->error) std::rethrow_exception(std::exchange(state->error, nullptr));
}

}  // namespace Engine
