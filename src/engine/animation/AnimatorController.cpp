/*
 * Turns state names into non-zero integer hashes, and gathers the distinct clips that a
 * controller's states use.
 */
#include "engine/animation/AnimatorController.h"

#include <algorithm>

namespace Engine {

int StateHash(std::string_view name) {
    std::uint32_t hash = 2166136261u;  // FNV-1a.
    for (const unsigned char byte : name) hash = (hash ^ byte) * 16777619u;
    return hash == 0 ? 1 : static_cast<int>(hash);
}

// States without a clip are skipped. The search compares objects, not names, so two clips that
// share a name are both kept.
std::vector<Ref<AnimationClip>> AnimatorController::GetClips() const {
    std::vector<Ref<AnimationClip>> clips;
    for (const Layer& layer : layers)
        for (const State& state : layer.states)
            if (state.clip && std::find(clips.begin(), clips.end(), state.clip.Get()) == clips.end())
                clips.push_back(state.clip);
    return clips;
}

}  // namespace Engine
