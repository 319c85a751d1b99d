#pragma once

#include "core/util/Util.h"
#include "engine/scene/SceneObject.h"
#include "engine/trees/Task.h"
#include "simulation/ai/AIManager.h"
#include "simulation/ai/Vocabulary.h"

/// What tasks ask of the character that they run on. Each raises when the variable or the component is missing.
namespace Character {

/// The share of a state's length that a cross-fade takes.
inline constexpr float quickFade = 0.01f;

/// An id that has not been read yet.
inline constexpr int nobody = -1;

AIManager& Manager();

int Id(const Engine::Task& task);
int Type(const Engine::Task& task);
int FoodId(const Engine::Task& task);

void CrossFade(const Engine::Task& task, std::string_view state);

/// Calls a function of the scripts' table `Main`. The scripts may stop, swap or destroy the tree meanwhile.
template <class... Args>
void Tell(std::string_view function, const Args&... args) {
    Velmor::Utility::Util::CallLuaMethod(function, args...);
}

}  // namespace Character
