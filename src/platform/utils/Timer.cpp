/*
 * Adapts the engine's clock and thread pool to callers that count in milliseconds.
 */
#include "platform/utils/Timer.h"

#include <chrono>

#include "engine/base/Clock.h"

namespace SDK::Scripts::Utils::Timer {

std::int64_t GetTimeStamp(bool inMilliseconds) {
    const std::chrono::milliseconds now(Engine::Clock::UnixMilliseconds());
    // 2500 ms gives 2 and 3500 ms gives 4.
    return inMilliseconds ? now.count() : std::chrono::round<std::chrono::seconds>(now).count();
}

Engine::PoolTimer SetTimeOut(ElaspsedEventHandle callback, double milliseconds) {
    // After takes seconds: 1500 becomes 1.5.
    return Engine::ThreadPool::After(milliseconds / 1000, std::move(callback));
}

void ClearTimeOut(const Engine::PoolTimer& timer) { timer.Cancel(); }

}  // namespace SDK::Scripts::Utils::Timer
