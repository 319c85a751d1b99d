/*
 * Plays a controller's states, layer by layer, and poses the object from them. `Play` and
 * `CrossFade` look a state up with `Find` and change the layer at once; `Update` moves the current
 * state and the one being faded to, completes fades, passes on to following states and then poses.
 * State exits and clip events are only queued in `due` on the way, and run at the end of `Update`,
 * when every layer is settled.
 */
#include "engine/animation/Animator.h"

#include "engine/base/Clock.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

float LengthOf(const AnimatorController::State& state) {
    // Always above zero, because passes are computed by dividing by it. A state without a clip, or
    // with an empty one, counts as one second long.
    return state.clip && state.clip->length > 0 ? state.clip->length : 1;
}

}  // namespace

void Animator::SetController(Ref<AnimatorController> value) {
    controller = value;
    // Each layer starts anew in state 0, without a fade. No exits are queued for the states
    // dropped here.
    layers.assign(value ? value->layers.size() : 0, {});
}

const AnimatorController::State* Animator::StateOf(int layer, Playing playing) const {
    return controller && playing.state >= 0 ? &controller->layers[layer].states[playing.state] : nullptr;
}

StateInfo Animator::InfoOf(int layer, Playing playing) const {
    const auto* state = StateOf(layer, playing);
    if (!state) return {};
    // The length takes the state's speed into account: a clip of 2 seconds at speed 2 reports 1.
    return {state->nameHash, state->fullPathHash, LengthOf(*state) / state->speed, static_cast<float>(playing.passes),
            state->clip && state->clip->loop};
}

StateInfo Animator::GetCurrentState(int layer) const {
    return layer >= 0 && layer < std::ssize(layers) ? InfoOf(layer, layers[layer].current) : StateInfo{};
}

StateInfo Animator::GetNextState(int layer) const {
    return layer >= 0 && layer < std::ssize(layers) ? InfoOf(layer, layers[layer].next) : StateInfo{};
}

// `layer` is both a request and an answer: `anyLayer` is replaced by the first layer that has the
// state. The hash may be of the short name or of the full path. When nothing matches, both outputs
// stay as they were.
bool Animator::Find(int stateHash, int& layer, Playing& playing, float normalizedTime) const {
    for (int i = 0; controller && i < std::ssize(layers); ++i) {
        const auto& states = controller->layers[i].states;
        for (int j = 0; j < std::ssize(states) && (layer == anyLayer || layer == i); ++j) {
            if (states[j].nameHash != stateHash && states[j].fullPathHash != stateHash) continue;
            layer = i;
            // `noStartTime` is infinite and so becomes 0 here; callers that must tell it apart
            // test their own argument.
            playing = {j, std::isfinite(normalizedTime) ? normalizedTime : 0};
            return true;
        }
    }
    return false;
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    Playing playing;
    // Looked up here as well so that the warning can give the name; the overload knows only the
    // hash.
    if (!Find(StateHash(state), layer, playing, normalizedTime))
        return Log::Warning("{} has no state {}", GetName(), state);
    Play(StateHash(state), layer, normalizedTime);
}

void Animator::Play(int stateHash, int layer, float normalizedTime) {
    Playing playing;
    if (!Find(stateHash, layer, playing, normalizedTime))
        return Log::Warning("{} has no state {}", GetName(), stateHash);
    Enter(layer, playing);
}

void Animator::CrossFade(std::string_view state, float normalizedDuration, int layer, float normalizedTime) {
    Playing playing;
    if (!Find(StateHash(state), layer, playing, normalizedTime))
        return Log::Warning("{} has no state {}", GetName(), state);

    Layer& at = layers[layer];
    // The state the layer is heading for: the target of a running fade, or else the current one.
    const Playing& latest = at.next.state >= 0 ? at.next : at.current;
    if (latest.state == playing.state && !std::isfinite(normalizedTime)) return;
    // A running fade is cut short, and its target becomes the state that the new fade leaves. This
    // must come before the fade's length is computed, which depends on the current state: 0.25 of
    // a 2-second clip is 0.5 seconds.
    if (at.next.state >= 0) Enter(layer, at.next);
    at.next = playing;
    at.fadeLength = normalizedDuration * LengthOf(*StateOf(layer, at.current));
    at.faded = 0;
}

void Animator::Enter(int layer, Playing playing) {
    Layer& at = layers[layer];
    // A state that plays on is not left. When a fade completes, `next` is the state entered, so
    // only the old one gets its exit.
    if (at.current.state != playing.state) Leave(layer, at.current);
    if (at.next.state != playing.state) Leave(layer, at.next);
    at.current = playing;
    at.next = {};
}

void Animator::Leave(int layer, Playing playing) {
    if (const auto* state = StateOf(layer, playing))
        for (const auto& behaviour : state->behaviours)
            due.emplace_back([=, this, info = InfoOf(layer, playing)] { behaviour->OnStateExit(*this, info, layer); });
}

void Animator::Advance(int layer, Playing& playing, float seconds) {
    const auto* state = StateOf(layer, playing);
    if (!state) return;
    // `before` is the count ahead of the step, so the events are those between the two. Half a
    // second at speed 2 in a 4-second clip adds 0.25 passes.
    const double before =
        std::exchange(playing.passes, playing.passes + double{seconds} * state->speed / LengthOf(*state));
    if (!state->clip) return;
    state->clip->ForEachEvent(before, playing.passes, [this](const std::string& name) {
        due.emplace_back(
            [this, name] { GetObject().Notify([&](Component& receiver) { receiver.OnMessage(name, ""); }); });
    });
}

void Animator::Update(float deltaTime) {
    // An infinite or undefined step counts as 0, or it would spoil the passes for good. The pose
    // is still applied.
    const float seconds = std::isfinite(deltaTime * speed) ? deltaTime * speed : 0;
    for (int i = 0; controller && i < std::ssize(layers); ++i) {
        Layer& layer = layers[i];
        Advance(i, layer.current, seconds);
        Advance(i, layer.next, seconds);
        // Fades run forward even when the animator plays backwards.
        layer.faded += std::abs(seconds);

        // The current state must exist, so each layer of a controller needs at least one state.
        const int follower = StateOf(i, layer.current)->next;
        // Written as a negation so that a length of 0 or NaN ends the fade at once, which also
        // keeps the blend's division below from meeting 0. A following state waits for one full
        // pass and for any fade to end, and starts from its beginning.
        if (layer.next.state >= 0 && !(layer.faded < layer.fadeLength))
            Enter(i, layer.next);
        else if (layer.next.state < 0 && follower >= 0 && layer.current.passes >= 1)
            Enter(i, {follower});

        // Read after the change of state, so that a state just entered is posed in the same frame.
        const Rig::Moment from{StateOf(i, layer.current)->clip, layer.current.passes};
        if (const auto* next = StateOf(i, layer.next))
            layer.rig.Pose(GetTransform(), from, {next->clip, layer.next.passes}, layer.faded / layer.fadeLength);
        else
            layer.rig.Pose(GetTransform(), from);
    }
    RunDue();
}

void Animator::RunDue() {
    // The list is emptied first: an action may queue others, which then wait for the next run and
    // do not disturb this loop. An action may also destroy the animator, hence the test before
    // each.
    for (const auto& action : std::exchange(due, {}))
        if (IsAlive()) Guarded(action);
}

void Animator::Step() { Update(Clock::DeltaTime()); }

void Animator::OnDisable() {
    // With the object still active, only the component was switched off, and its state is kept.
    if (GetObject().IsActiveInHierarchy()) return;
    // Whatever is still queued is dropped, and the return to state 0 queues no exits.
    due.clear();
    for (Layer& layer : layers) {
        layer.current = {0};
        layer.next = {};
    }
}

}  // namespace Engine
