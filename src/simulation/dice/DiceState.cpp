/*
 * Switches the animator off before telling the scripts, so that a script which switches it on
 * again in answer is not overruled.
 */
#include "simulation/dice/DiceState.h"

#include "core/util/Util.h"
#include "engine/animation/Animator.h"

void DiceState::OnStateExit(Engine::Animator& animator, const Engine::StateInfo&, int) {
    Engine::Log::Info("筛子_状态完成");
    animator.SetEnabled(false);
    Velmor::Utility::Util::CallLuaMethod("FinishRockDice", animator.GetName());
}
