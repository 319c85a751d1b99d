/*
 * Adds two steps before the shared run: it keeps the obstacle off and makes sure that a target
 * exists.
 */
#pragma once

#include "engine/base/Random.h"
#include "simulation/tasks/movement/PanicRun.h"

/// Runs to a random point nearby that the main camera sees, with the character's obstacle switched off.
class NPCEscape2 : public PanicRun {
public:
    NPCEscape2() : PanicRun("Run") {}

    Engine::TaskStatus OnTick() override {
        // The first tick only looks the obstacle up; later ticks switch it off, or look again if
        // none was found.
        if (navMeshObstacle)
            navMeshObstacle->SetEnabled(false);
        else
            navMeshObstacle = GetObject().GetComponent<Engine::NavObstacle>();
        if (Approximately(curTarget, Engine::Vec3::zero)) randomTargetPos();
        return PanicRun::OnTick();
    }

    void randomTargetPos() override {
        // The + 1 lets `longestRun` itself be drawn, for whole distances from 3 to 9.
        const auto distance = static_cast<float>(Engine::Random::Range(shortestRun, longestRun + 1));
        curTarget = Character::Manager().RandomPoint(GetTransform().GetPosition(), distance, nullptr);
    }

private:
    static constexpr int shortestRun = 3, longestRun = 9;

    bool PanicsOffTheMesh() const override { return false; }

    Engine::Ref<Engine::NavObstacle> navMeshObstacle;
};
