/*
 * Passes work to the engine's thread pool, at once or after a delay; Sleep instead holds up the
 * thread that calls it.
 */
#include "core/tasks/CTask.h"

#include <chrono>
#include <thread>

#include "engine/base/ThreadPool.h"

namespace Velmor::Component {

void CTask::Queue(std::function<void()> doFunc, std::function<void()> okFunc, int delayOrSleep) {
    // Both functions travel in one closure, so okFunc cannot start before doFunc has returned.
    auto work = [doFunc = std::move(doFunc), okFunc = std::move(okFunc)] {
        doFunc();
        if (okFunc) okFunc();
    };
    // Dividing by 1000.0 keeps fractions of a second: 1500 becomes 1.5. Zero and negative delays
    // go straight to the pool.
    if (delayOrSleep > 0)
        Engine::ThreadPool::After(delayOrSleep / 1000.0, std::move(work));
    else
        QueueExpression(std::move(work));
}

void CTask::QueueExpression(std::function<void()> work) { Engine::ThreadPool::Queue(std::move(work)); }

void CTask::Sleep(int milliseconds) { std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds)); }

}  // namespace Velmor::Component
