#pragma once

#include <cstdint>

namespace Engine {

struct Date {
    int year, month, day, hour, minute, second, dayOfYear;
};

/// The only source of time. It follows the system clock, or, once stepped, moves only from frame to frame.
/// The real time, the dates and the frame count may be read on any thread; the rest belongs to the main thread.
namespace Clock {

inline constexpr float fixedStep = 0.02f;

/// Scaled seconds of this frame; `fixedStep` inside a fixed step.
float DeltaTime();
float UnscaledDeltaTime();
float SmoothDeltaTime();

/// Scaled seconds from the start to this frame.
double Time();
double UnscaledTime();

/// Seconds since the start, as of now.
double RealTime();

/// The first frame is number 1.
int FrameCount();

float GetTimeScale();
void SetTimeScale(float scale);

/// Frames a second that the player aims for; 0 or less is no limit.
int GetTargetFrameRate();
void SetTargetFrameRate(int rate);

std::int64_t UnixMilliseconds();
void SetUnixMilliseconds(std::int64_t now);
Date UtcDate();
Date LocalDate();

/// From now on every frame lasts exactly `seconds`. 0 returns to the system clock.
void SetStep(double seconds);
bool IsStepped();

// For the loop.
void BeginFrame();
/// Enters the next fixed step that is due in this frame; false, having left the last one, when there is none.
bool NextFixedStep();

}  // namespace Clock
}  // namespace Engine
