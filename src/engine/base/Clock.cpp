/*
 * Derives the frame, scaled, smoothed and calendar times from one real time, which runs by the
 * steady clock or by fixed steps. `BeginFrame` settles the length of the frame, after which
 * `NextFixedStep` is called until it answers false. Calendar time is the real time plus an origin,
 * so setting the date does not disturb the frames. The values that other threads may read are
 * atomic.
 */
#include "engine/base/Clock.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <ctime>

#include "engine/base/Error.h"

namespace Engine::Clock {
namespace {

constexpr double longestFrame = 1.0 / 3;  // After a stall the game slows down instead of jumping.
// A double, because the rounding of the float `fixedStep` would grow with the number of steps.
constexpr double exactFixedStep = 0.02;
// Keeps a step from slipping to the next frame when the summed time falls short by a rounding
// error.
constexpr double tolerance = 1e-7;
constexpr float smoothing = 0.2f;
constexpr float largestTimeScale = 100;

template <class SystemClock>
double SecondsOf() {
    return std::chrono::duration<double>(SystemClock::now().time_since_epoch()).count();
}

std::atomic<double> step = 0;
std::atomic<double> steppedTime = 0;
std::atomic<double> steadyOrigin = SecondsOf<std::chrono::steady_clock>();
std::atomic<double> unixOrigin = SecondsOf<std::chrono::system_clock>();
std::atomic<int> frameCount = 0;

double scaledTime = 0;
double unscaledTime = 0;
std::int64_t fixedSteps = 0;
bool inFixedStep = false;
float deltaTime = 0;
float unscaledDeltaTime = 0;
float smoothDeltaTime = 0;
float timeScale = 1;
int targetFrameRate = 30;

Date DateBy(std::tm* (*convert)(const std::time_t*, std::tm*)) {
    const std::time_t now = UnixMilliseconds() / 1000;
    std::tm parts{};
    convert(&now, &parts);
    return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday,    parts.tm_hour,
            parts.tm_min,         parts.tm_sec,     parts.tm_yday + 1};
}

}  // namespace

float DeltaTime() { return inFixedStep ? fixedStep : deltaTime; }
float UnscaledDeltaTime() { return unscaledDeltaTime; }
float SmoothDeltaTime() { return smoothDeltaTime; }
double Time() { return scaledTime; }
double UnscaledTime() { return unscaledTime; }
double RealTime() { return IsStepped() ? steppedTime.load() : SecondsOf<std::chrono::steady_clock>() - steadyOrigin; }
int FrameCount() { return frameCount.load(std::memory_order_relaxed); }

float GetTimeScale() { return timeScale; }

void SetTimeScale(float scale) {
    // Written as a negation so that NaN is refused too.
    if (!(scale >= 0 && scale <= largestTimeScale)) throw Error("the time scale {} is out of range", scale);
    timeScale = scale;
}

int GetTargetFrameRate() { return targetFrameRate; }
void SetTargetFrameRate(int rate) { targetFrameRate = rate; }

std::int64_t UnixMilliseconds() { return std::llround((unixOrigin + RealTime()) * 1000); }
void SetUnixMilliseconds(std::int64_t now) { unixOrigin = static_cast<double>(now) / 1000 - RealTime(); }
Date UtcDate() { return DateBy(gmtime_r); }
Date LocalDate() { return DateBy(localtime_r); }

void SetStep(double seconds) {
    // Read before `step` changes, since `RealTime` depends on it. Both clocks then continue from
    // `now`, so switching makes no jump; before the first frame they start from 0.
    const double now = FrameCount() == 0 ? 0 : RealTime();
    steppedTime = now;
    steadyOrigin = SecondsOf<std::chrono::steady_clock>() - now;
    step = seconds;
}

bool IsStepped() { return step > 0; }

void BeginFrame() {
    double elapsed = step;
    if (IsStepped()) {
        steppedTime = steppedTime + elapsed;
        unscaledTime += elapsed;
    } else {
        const double now = RealTime();
        // After a stall of 2 seconds the frame lasts a third of a second. `unscaledTime` still
        // moves to `now`, so the rest is not caught up later.
        elapsed = std::clamp(now - unscaledTime, 0.0, longestFrame);
        unscaledTime = now;
    }
    unscaledDeltaTime = static_cast<float>(elapsed);
    deltaTime = unscaledDeltaTime * timeScale;
    scaledTime += elapsed * timeScale;
    // The first frame has nothing to blend with; later ones move a fifth of the way to the new
    // value.
    smoothDeltaTime = ++frameCount == 1 ? deltaTime : std::lerp(smoothDeltaTime, deltaTime, smoothing);
}

bool NextFixedStep() {
    // Counting whole steps avoids summing fractions. If the first frame brings the scaled time to
    // 0.05, the steps at 0.02 and 0.04 run and the one at 0.06 waits. The call that answers false
    // also returns `DeltaTime` to the frame's value.
    inFixedStep = static_cast<double>(fixedSteps + 1) * exactFixedStep <= scaledTime + tolerance;
    if (inFixedStep) ++fixedSteps;
    return inFixedStep;
}

}  // namespace Engine::Clock
