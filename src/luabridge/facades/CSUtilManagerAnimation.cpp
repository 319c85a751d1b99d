/*
 * Lets scripts drive skeleton figures and animators that sit on scene objects. The skeleton
 * functions work on a figure's animation state, and the manager's completions list keeps a weak
 * record of each script handler hooked to such a state, so that the same table and function can
 * later be found and unhooked. The animator functions keep nothing between calls. A clip name that
 * is not found, or a state without a length, is answered with a small fixed default.
 */
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/SkeletonGraphic.h"
#include "luabridge/facades/CSUtilManager.h"

using namespace Engine;

namespace {

constexpr float forcedFadeDuration = 0.01f;
constexpr float unknownClipLength = 1;
constexpr float unknownTimeLeft = 0.1f;

SkeletonGraphic& FigureOf(const SceneObject& object) { return object.RequireComponent<SkeletonGraphic>(); }

// An object without an animator gives a default StateInfo, so callers need no null check of their
// own.
StateInfo CurrentStateOf(const Transform& transform) {
    const auto* animator = transform.GetObject().GetComponent<Animator>();
    return animator ? animator->GetCurrentState() : StateInfo{};
}

}  // namespace

/// A script's handler of a figure's completions. It lives as long as its listener, whose identity it is.
struct CSUtilManager::Completion {
    static Event<const SkeletonState::TrackEntry&>::Listener ListenerOf(const std::shared_ptr<Completion>& handler) {
        return {[handler](const SkeletonState::TrackEntry&) { handler->function(handler->table); }, handler.get()};
    }

    // Held weakly: the state's event owns the listener and the listener owns this handler, so a
    // strong pointer back to the state would close a cycle that is never freed.
    std::weak_ptr<SkeletonState> state;
    Script::Table table;
    Script::Function function;
};

void CSUtilManager::SetSkeletonGraphicTimeScale(SceneObject& object, float timeScale) {
    FigureOf(object).timeScale = timeScale;
}

void CSUtilManager::InitializeSkeletonGraphic(SceneObject& object) { FigureOf(object).Initialize(); }

void CSUtilManager::InitSkeletonGraphic(SceneObject& object, const std::string& anim, bool isLoop) {
    FigureOf(object).GetState()->SetAnimation(0, anim, isLoop);
    object.SetActive(true);
}

void CSUtilManager::SetSkeletonSkin(SceneObject& object, const std::string& skin) { FigureOf(object).SetSkin(skin); }

void CSUtilManager::AddSkeletonGraphicCompleteFunc(SceneObject& object, Script::Table table,
                                                   Script::Function completeFunc) {
    const auto& state = FigureOf(object).GetState();
    const auto handler = std::make_shared<Completion>(state, std::move(table), std::move(completeFunc));
    state->completed.Add(Completion::ListenerOf(handler));
    // A handler expires once its listener is gone. Sweeping on each add keeps the list from
    // filling up with dead entries.
    std::erase_if(completions, [](const auto& other) { return other.expired(); });
    completions.push_back(handler);
}

void CSUtilManager::DeleteSkeletonGraphicCompleteFunc(SceneObject& object, const Script::Table& table,
                                                      const Script::Function& completeFunc) {
    const auto& state = FigureOf(object).GetState();
    for (auto entry = completions.begin(); entry != completions.end(); ++entry) {
        const auto handler = entry->lock();
        // The state is compared as well, since one table and function may be hooked to several
        // figures.
        if (!handler || handler->state.lock() != state || handler->table != table || handler->function != completeFunc)
            continue;
        state->completed.Remove(Completion::ListenerOf(handler));
        // One match is removed per call, so a handler added twice has to be deleted twice. Erasing
        // invalidates the iterator, hence the return straight after.
        completions.erase(entry);
        return;
    }
}

float CSUtilManager::GetAnimationLenBy(SceneObject& object, std::string_view animationName) {
    const auto& controller = Require(object.RequireComponent<Animator>().GetController(), "the animator's controller");
    for (const AnimationClip* clip : controller.GetClips())
        if (clip && clip->GetName() == animationName) return clip->length;
    Log::Warning("animationName:{} not exist", animationName);
    return unknownClipLength;
}

bool CSUtilManager::HadLoopingAnim(Transform& transform) {
    for (const Animator* animator : transform.GetObject().GetComponentsInChildren<Animator>())
        if (const AnimatorController* controller = animator->GetController())
            for (const AnimationClip* clip : controller->GetClips())
                if (clip && clip->loop) return true;
    return false;
}

bool CSUtilManager::IsAnimatorLoopingNow(Transform& transform) { return CurrentStateOf(transform).loop; }

void CSUtilManager::ForceCrossFade(SceneObject& object, std::string_view name, int layer, float normalizedTime) {
    if (!object.IsActiveInHierarchy()) return;
    auto& animator = object.RequireComponent<Animator>();
    // A nonzero hash means a transition is under way. Its target is played and applied with an
    // update of zero time, so that the new fade starts from that state and not from the middle of
    // a blend.
    if (const int next = animator.GetNextState(layer).fullPathHash) {
        animator.Play(next, layer);
        animator.Update(0);
    }
    animator.CrossFade(name, forcedFadeDuration, layer, normalizedTime);
}

float CSUtilManager::GetAnimatorAnimLeftTime(Transform& transform) {
    const StateInfo state = CurrentStateOf(transform);
    // The whole part of normalizedTime counts finished rounds, and fmod drops it: with a length of
    // 2 and a time of 3.25, 0.25 of the round is done and 1.5 is left.
    return state.length > 0 ? state.length * (1 - std::fmod(state.normalizedTime, 1.0f)) : unknownTimeLeft;
}
