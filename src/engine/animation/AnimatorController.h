#pragma once

#include <memory>

#include "engine/animation/AnimationClip.h"

namespace Engine {

class Animator;

/// Never 0, which stands for no state.
int StateHash(std::string_view name);

/// What an animator says of one of its states; all zero for none.
struct StateInfo {
    /// By its name, or by its layer's name, a point and its name.
    bool IsName(std::string_view name) const { return StateHash(name) == nameHash || StateHash(name) == fullPathHash; }

    int nameHash = 0;
    int fullPathHash = 0;
    float length = 0;          ///< Seconds.
    float normalizedTime = 0;  ///< Passes so far; it goes on past 1.
    bool loop = false;
};

/// Code that a controller attaches to states by its type's name. All animators of the controller share the object.
class StateBehaviour {
public:
    virtual ~StateBehaviour() = default;

    virtual void OnStateExit(Animator& animator, const StateInfo& state, int layer) = 0;
};

/// The states that an animator can be in. Each layer starts in its first.
class AnimatorController : public Object {
public:
    struct State {
        std::string name;
        int nameHash = 0;
        int fullPathHash = 0;
        Ref<AnimationClip> clip;
        float speed = 1;
        int next = -1;  ///< The state that follows its first pass, if any.
        std::vector<std::shared_ptr<StateBehaviour>> behaviours;
    };

    struct Layer {
        std::vector<State> states;
    };

    /// Each once, in the order of the states.
    std::vector<Ref<AnimationClip>> GetClips() const;

    std::vector<Layer> layers;
};

}  // namespace Engine
