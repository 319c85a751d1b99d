#pragma once

#include <functional>
#include <limits>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/Rig.h"
#include "engine/scene/SteppedComponent.h"

namespace Engine {

/// Plays the states of a controller on its object. A clip's event reaches the object's components as `OnMessage`,
/// with the event's name as the method. Disabled, it keeps its state and pose; with its object deactivated, it
/// returns to its first states.
class Animator : public SteppedComponent<Phase::Animation> {
public:
    /// For a start time: from the beginning; but a cross-fade to the state that is playing lets it play on.
    static constexpr float noStartTime = -std::numeric_limits<float>::infinity();

    /// For a layer: the first that has the state.
    static constexpr int anyLayer = -1;

    AnimatorController* GetController() const { return controller; }
    void SetController(Ref<AnimatorController> value);

    /// Changes the state inside the call. An unknown state costs a warning.
    void Play(std::string_view state, int layer = anyLayer, float normalizedTime = noStartTime);
    void Play(int stateHash, int layer = anyLayer, float normalizedTime = noStartTime);

    /// The blend lasts `normalizedDuration` times the length of the state it leaves.
    void CrossFade(std::string_view state, float normalizedDuration, int layer = anyLayer,
                   float normalizedTime = noStartTime);

    StateInfo GetCurrentState(int layer = 0) const;

    /// The state that is being faded to.
    StateInfo GetNextState(int layer = 0) const;

    /// Advances and poses now, besides the step of each frame.
    void Update(float deltaTime);

    float speed = 1;

private:
    struct Playing {
        int state = -1;
        double passes = 0;
    };

    struct Layer {
        Playing current{0}, next;
        float fadeLength = 0, faded = 0;
        Rig rig;
    };

    void Step() override;
    void OnDisable() override;

    const AnimatorController::State* StateOf(int layer, Playing playing) const;
    StateInfo InfoOf(int layer, Playing playing) const;
    bool Find(int stateHash, int& layer, Playing& playing, float normalizedTime) const;
    void Advance(int layer, Playing& playing, float seconds);
    void Enter(int layer, Playing playing);
    void Leave(int layer, Playing playing);
    void RunDue();

    Ref<AnimatorController> controller;
    std::vector<Layer> layers;

    /// Events and behaviours run once the animator's own state is settled, since they may change it.
    std::vector<std::function<void()>> due;
};

}  // namespace Engine
