#pragma once

#include <functional>

namespace Engine {

/// The parts of a frame, in order. The four from `FixedHooks` to `FixedRoutines` run once for each fixed step.
enum class Phase {
    Io,
    FixedHooks,
    Physics,
    Contacts,
    FixedRoutines,
    Input,
    Pointer,
    StartHooks,
    FrameHooks,
    Routines,
    Trees,
    Tweens,
    Navigation,
    Animation,
    LateHooks,
    Layout,
    Drawing,
    EndOfFrame,
    Destruction,
};

/// The frame loop. The main thread is the one that started the process.
namespace Loop {

/// Runs `system` in that phase of every frame from now on. A module adds its systems when it is first used.
void Add(Phase phase, std::function<void()> system);

/// From any thread: runs `task` on the main thread at the start of the next frame, in the order of posting.
void Post(std::function<void()> task);

void RunFrame();

bool IsMainThread();

/// From any thread: runs `action` at shutdown, the last one added first. Threads are joined this way.
void AtShutdown(std::function<void()> action);
void Shutdown();

}  // namespace Loop

/// Held, on any thread, for as long as work is in flight off the main thread. While any is held, a frame of the
/// stepped clock first waits a moment for it, so that game time does not outrun the disk or loopback.
class IoInFlight {
public:
    IoInFlight();
    IoInFlight(const IoInFlight&) : IoInFlight() {}
    IoInFlight& operator=(const IoInFlight&) = default;
    ~IoInFlight();

    /// Sets the longest wait of one frame.
    static void SetPatience(double seconds);
};

}  // namespace Engine
