/*
 * Reads and writes named variables, either in the one global set or in the set that belongs to an
 * object's behaviour tree. Two choices separate the methods: Set adds a missing variable while
 * SetValue changes an existing one, and GetOr falls back to a default while Get raises.
 */
#include "engine/base/Text.h"
#include "engine/scene/SceneObject.h"
#include "engine/trees/BehaviourTree.h"
#include "simulation/ai/AIManager.h"

using namespace Engine;

// Raises when the object has no behaviour tree, so the fallbacks of the getters below cover a
// missing variable, not a missing tree. The reference points into the component and must not be
// kept beyond its life.
Variables& AIManager::VariablesOf(SceneObject& object) { return object.RequireComponent<BehaviourTree>().variables; }

void AIManager::SetGlobalBoolValue(std::string_view name, bool value) { Variables::Global().Set(name, value); }

void AIManager::SetGlobalFloatValue(std::string_view name, float value) { Variables::Global().Set(name, value); }

void AIManager::SetGlobalIntValue(std::string_view name, int value) { Variables::Global().Set(name, value); }

void AIManager::SetGlobalVector3Value(std::string_view name, float vx, float vy, float vz) {
    Variables::Global().Set(name, Vec3{vx, vy, vz});
}

bool AIManager::GetGlobalBoolValue(std::string_view name) const { return Variables::Global().Get<bool>(name); }

// Returns the value in whatever type it was stored, so the caller has to check which one it got.
Variable::Value AIManager::GetGlobalValue(std::string_view name) const { return Variables::Global().At(name).Get(); }

void AIManager::SetBehaviorTreeIntVariable(SceneObject& gobj, std::string_view varName, int value) {
    VariablesOf(gobj).Set(varName, value);
}

void AIManager::SetBehaviorTreeBoolVariable(SceneObject& gobj, std::string_view varName, bool value) {
    VariablesOf(gobj).Set(varName, value);
}

void AIManager::SetBehaviorTreeFloatVariable(SceneObject& gobj, std::string_view varName, float value) {
    VariablesOf(gobj).Set(varName, value);
}

void AIManager::SetBehaviorTreeVector3Variable(SceneObject& gobj, std::string_view varName, Vec3 value) {
    VariablesOf(gobj).Set(varName, value);
}

// A stored -1 looks the same as a missing variable.
int AIManager::GetBehaviorTreeIntVariable(SceneObject& gobj, std::string_view varName) const {
    return VariablesOf(gobj).GetOr(varName, -1);
}

bool AIManager::GetBehaviorTreeBoolVariable(SceneObject& gobj, std::string_view varName) const {
    return VariablesOf(gobj).GetOr(varName, false);
}

Vec3 AIManager::GetBehaviorTreeVector3Variable(SceneObject& gobj, std::string_view varName) const {
    return VariablesOf(gobj).Get<Vec3>(varName);
}

// Uses SetValue, so a mistyped key does not create a new variable.
void AIManager::SetTransBehaviorTreeIntValue(Transform& trans, std::string_view key, int value) {
    VariablesOf(trans.GetObject()).SetValue(key, value);
}

int AIManager::GetTransBehaviorTreeIntValue(Transform& trans, std::string_view key) const {
    const auto& variable = VariablesOf(trans.GetObject()).Find(key);
    // Goes through the text so that the stored type does not matter: an integer 12 and a string
    // "12" both give 12.
    return variable ? Text::Parse<int>(variable->ToString()) : -1;
}

int AIManager::GetChefOrderFoodId(SceneObject& gameObject) const { return VariablesOf(gameObject).Get<int>("FoodId"); }

// Reading does not clear the flag. PatchOrderToChef raises it, and it stays up until
// SetNeedRepathState is called with false.
bool AIManager::CheckChefNeedRepath(SceneObject& gameObject) const {
    return VariablesOf(gameObject).Get<bool>("NeedResetPath");
}

void AIManager::SetNeedRepathState(SceneObject& gameObject, bool state) {
    VariablesOf(gameObject).SetValue("NeedResetPath", state);
}
