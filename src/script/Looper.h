#pragma once

#include "engine/scene/Component.h"
#include "script/Value.h"

namespace Script {

class State;

/// Raises the scripts' `Engine.frameBeat`, `Engine.lateFrameBeat` and `Engine.fixedStepBeat` from its own hooks.
class Looper : public Engine::Component {
public:
    void SetState(const State& state);

private:
    void OnFixedStep() override { Raise("fixedStepBeat"); }
    void OnFrame() override { Raise("frameBeat"); }
    void OnLateFrame() override { Raise("lateFrameBeat"); }

    void Raise(const char* name) const;

    Function beat;
};

}  // namespace Script
