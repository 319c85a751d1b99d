#pragma once

#include <functional>

namespace Velmor::Component {

/// Hands work to the thread pool. Safe on any thread.
class CTask {
public:
    /// After `delayOrSleep` milliseconds of the engine's clock, runs `doFunc` and then `okFunc`, both on one pool
    /// thread. An error in either is logged, and one in `doFunc` skips `okFunc`.
    static void Queue(std::function<void()> doFunc, std::function<void()> okFunc = nullptr, int delayOrSleep = 0);

    /// Blocks the calling thread, whatever the engine's clock does.
    static void Sleep(int milliseconds);

private:
    /// Hands the work to the pool as it stands.
    static void QueueExpression(std::function<void()> work);
};

}  // namespace Velmor::Component
