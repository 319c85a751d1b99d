#pragma once

#include "engine/base/Delegate.h"

/// Calls on unscaled time, in the tween phase, at most once a frame each. A callback has one timer: adding it again
/// starts that timer anew. An error in a callback is logged.
namespace Engine::Toolkit::Timers {

/// A `repeat` of 0 is without end.
void Add(float interval, int repeat, Action callback);

/// In every frame.
inline void AddUpdate(Action callback) { Add(0, 0, std::move(callback)); }

void Remove(const Action& callback);
bool Exists(const Action& callback);

}  // namespace Engine::Toolkit::Timers
