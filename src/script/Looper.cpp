/*
 * Passes hook names and the clock's delta time to the script function from `State`.
 */
#include "script/Looper.h"

#include "engine/base/Clock.h"
#include "script/State.h"

namespace Script {

void Looper::SetState(const State& state) { beat = state.Beat(); }

void Looper::Raise(const char* name) const {
    if (beat) beat(name, Engine::Clock::DeltaTime());
}

}  // namespace Script
