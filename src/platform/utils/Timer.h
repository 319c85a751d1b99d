#pragma once

#include <cstdint>
#include <functional>

#include "engine/base/ThreadPool.h"

/// Time stamps and one-shot timers. Safe on any thread.
namespace SDK::Scripts::Utils::Timer {

using ElaspsedEventHandle = std::function<void()>;

/// Unix time. Seconds are rounded to the nearest, halves to even.
std::int64_t GetTimeStamp(bool inMilliseconds);

/// The callback runs once, on a pool thread.
Engine::PoolTimer SetTimeOut(ElaspsedEventHandle callback, double milliseconds);
void ClearTimeOut(const Engine::PoolTimer& timer);

}  // namespace SDK::Scripts::Utils::Timer
