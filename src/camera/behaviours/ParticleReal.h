#pragma once

#include "engine/base/Clock.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"

/// Runs the particle systems of its object, with those below them, in unscaled time.
class ParticleReal : public Engine::Component {
    void OnCreate() override {
        for (auto* system : GetObject().GetComponents<Engine::ParticleSystem>()) mParticles.emplace_back(system);
    }

    void OnFrame() override {
        for (Engine::ParticleSystem* system : mParticles)
            if (system) system->Simulate(Engine::Clock::UnscaledDeltaTime(), true, false);
    }

    std::vector<Engine::Ref<Engine::ParticleSystem>> mParticles;
};
