#pragma once

#include <deque>

#include "engine/scene/Component.h"

/// Steps queued routines on the main thread, one at a time: one step a frame, two while more than ten are waiting.
/// It ignores their waits, and a routine that awaits another is replaced by it for good.
class CoroutineManager : public Engine::Component {
public:
    /// The runner on the object "MainGame", which is added if need be. Main thread only.
    static CoroutineManager& Instance();

    /// `EnqueueWork` on the instance, from any thread. Off the main thread it raises unless the instance exists.
    static void EnqueueOnInstance(Engine::Routine work);

    /// Raises for a null routine.
    void EnqueueWork(Engine::Routine work);

    /// It works in the frames whose number is a multiple of this. Less than 1 counts as 1.
    int intervalFrame = 1;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnFrame() override;

    void WorkStep();
    std::size_t WaitingCount() const;
    Engine::Routine TakeNext();

    static inline CoroutineManager* instance = nullptr;

    std::deque<Engine::Routine> mCoroutineQueue;
    Engine::Routine mCurrentWork;
};
