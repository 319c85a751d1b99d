/*
 * Feeds queued routines through a single slot on the main thread. Work enters mCoroutineQueue from
 * any thread; OnFrame calls WorkStep, which refills an empty mCurrentWork through TakeNext and
 * advances it. The mutex is released before a routine is advanced, so a routine may enqueue more
 * work without a deadlock.
 */
#include "core/tasks/CoroutineManager.h"

#include <algorithm>
#include <mutex>

#include "engine/base/Clock.h"
#include "engine/base/Loop.h"
#include "engine/scene/SceneObject.h"

using namespace Engine;

namespace {

constexpr std::size_t longestCalmQueue = 10;

/// Guards the queues, and the writing of `instance`. No routine runs while it is held.
std::mutex queueMutex;

// Refuses a null routine before it reaches the queue, so an empty result from TakeNext can only
// mean that nothing is waiting.
Routine Checked(Routine work) {
    if (!work) throw Error("the routine is missing");
    return work;
}

}  // namespace

CoroutineManager& CoroutineManager::Instance() {
    if (instance) return *instance;
    auto& runner = Require(SceneObject::Find("MainGame"), "MainGame").GetOrAddComponent<CoroutineManager>();
    // Sets `instance` before returning, whether or not the engine has called OnCreate yet. A
    // repeated call just stores the same pointer.
    runner.OnCreate();
    return runner;
}

void CoroutineManager::EnqueueOnInstance(Routine work) {
    // This branch comes before the lock because Instance and EnqueueWork may lock the mutex
    // themselves, and a std::mutex cannot be locked twice by one thread.
    if (Loop::IsMainThread()) return Instance().EnqueueWork(std::move(work));
    const std::lock_guard lock(queueMutex);
    Require(instance, "the task runner").mCoroutineQueue.push_back(Checked(std::move(work)));
}

void CoroutineManager::EnqueueWork(Routine work) {
    const std::lock_guard lock(queueMutex);
    mCoroutineQueue.push_back(Checked(std::move(work)));
}

void CoroutineManager::OnCreate() {
    const std::lock_guard lock(queueMutex);
    instance = this;
}

void CoroutineManager::OnDestroy() {
    const std::lock_guard lock(queueMutex);
    // A runner that has already been replaced must not clear the pointer to its successor.
    if (instance == this) instance = nullptr;
}

void CoroutineManager::OnFrame() {
    // An interval of 3 works in frames 3, 6 and 9. The lower bound of 1 also prevents a division
    // by zero.
    if (Clock::FrameCount() % std::max(intervalFrame, 1) != 0) return;
    // The routine in the slot is not counted: eleven waiting give two steps, ten give one.
    if (WaitingCount() > longestCalmQueue) WorkStep();
    WorkStep();
}

void CoroutineManager::WorkStep() {
    if (!mCurrentWork) mCurrentWork = TakeNext();
    if (!mCurrentWork) return;

    // One that somebody has started is the engine's to run. One that raised has ended, and says so now.
    if (mCurrentWork.IsStarted() || !mCurrentWork.Advance())
        mCurrentWork = {};
    else if (Routine yielded = mCurrentWork.Yielded().routine)
        mCurrentWork = std::move(yielded);
}

std::size_t CoroutineManager::WaitingCount() const {
    const std::lock_guard lock(queueMutex);
    return mCoroutineQueue.size();
}

Routine CoroutineManager::TakeNext() {
    const std::lock_guard lock(queueMutex);
    if (mCoroutineQueue.empty()) return {};
    Routine next = std::move(mCoroutineQueue.front());
    mCoroutineQueue.pop_front();
    return next;
}
