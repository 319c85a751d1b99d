#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>

#include "engine/base/FunctionRef.h"
#include "engine/base/Operation.h"

namespace Engine {

struct Wait;

/// A frame-stepped routine: a coroutine that does nothing until started, and then runs to its first wait inside the
/// start call. The value is a shared handle. Start one with `Component::StartRoutine`, so that it ends with its
/// component. It takes its parameters by value and is never a capturing lambda.
///
/// It may `co_await` a `Wait`, a `std::shared_ptr` to an `Operation`, or another routine. An unstarted routine
/// runs as part of the waiting one, like a call: it stops with it, and its errors go to it.
class Routine {
public:
    struct promise_type;
    struct State;

    Routine() = default;

    /// Starts it with no owner. An error that escapes it is logged. One that has been started already is left alone.
    void Start() const;

    /// Ends it where it waits; from inside itself, at its next wait. Harmless when it is null or has ended.
    void Stop() const;

    /// Runs an unstarted routine to its next wait, by hand, and waits for nothing. False when it has ended.
    /// An error reaches the caller, and ends the routine.
    bool Advance() const;

    /// What the last `Advance` stopped at.
    const Wait& Yielded() const;

    bool IsStarted() const;
    bool IsDone() const;

    explicit operator bool() const { return state != nullptr; }
    bool operator==(const Routine&) const = default;

private:
    std::shared_ptr<State> state;
};

/// Hears of each error that escapes a routine in its care, once the error has been logged. A routine is in the care
/// of the watcher that was in force where it started: inside `WatchRoutines`, or inside a routine in that care, which
/// so passes it on to every routine that it starts. Main thread only.
using RoutineWatcher = std::shared_ptr<const std::function<void(const std::exception&)>>;

/// Runs `work` with `watcher` in force; a null one puts none in force.
void WatchRoutines(const RoutineWatcher& watcher, const std::function<void()>& work);

/// The watcher in force here, for a callback to keep where it is registered. Null when none is.
RoutineWatcher WatcherInForce();

/// Runs a callback that was registered where `watcher` was in force with that watcher in force again, so that the
/// routines it starts are in its care. An error that escapes it goes on to the caller; when the caller is not in the
/// same care (a frame hook, a timer, another watcher's routine), the watcher hears of it first, for such a caller
/// only logs it.
void CallWatched(const RoutineWatcher& watcher, FunctionRef<void()> work);

/// Something to wait for. It holds no progress, so one wait may be used again and by many.
struct Wait {
    enum class Kind { Frames, Seconds, RealSeconds, FixedStep, EndOfFrame, Condition, Routine };

    Kind kind = Kind::Frames;
    double amount = 1;
    std::function<bool()> condition;
    Routine routine;
};

// These always wait, until the next frame at least.
inline Wait Frames(int count) { return {Wait::Kind::Frames, static_cast<double>(count)}; }
inline Wait NextFrame() { return Frames(1); }
inline Wait Seconds(float scaled) { return {Wait::Kind::Seconds, scaled}; }
inline Wait RealSeconds(float unscaled) { return {Wait::Kind::RealSeconds, unscaled}; }

// These may end in the same frame.
inline Wait FixedStep() { return {Wait::Kind::FixedStep}; }
inline Wait EndOfFrame() { return {Wait::Kind::EndOfFrame}; }

// These are tested at once, and then once a frame.
inline Wait Until(std::function<bool()> condition) { return {Wait::Kind::Condition, 0, std::move(condition)}; }
Wait Finished(std::shared_ptr<Operation> operation);
Wait Finished(Routine routine);

struct Routine::promise_type {
    struct Suspension : std::suspend_always {
        void await_resume() const;
        State* state;
    };

    Routine get_return_object();
    std::suspend_always initial_suspend() const noexcept { return {}; }
    std::suspend_always final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() const;

    Suspension await_transform(Wait wait) const;
    Suspension await_transform(Routine routine) const;
    Suspension await_transform(std::shared_ptr<Operation> operation) const;

    State* state = nullptr;
};

}  // namespace Engine
