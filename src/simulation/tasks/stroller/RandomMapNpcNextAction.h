#pragma once

#include "engine/math/Vector.h"
#include "engine/trees/Task.h"

/// Draws a stroller's "NextAction": "walk" five times in nine, with a new "TargetPosition"; else "look" or "idle".
class RandomMapNpcNextAction : public Engine::ActionTask {
public:
    Engine::TaskStatus OnTick() override;

    /// A mesh point near `center`; the zero vector, with an error line, when there is none.
    static Engine::Vec3 RandomPoint(Engine::Vec3 center, float distance);
};
