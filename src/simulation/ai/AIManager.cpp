/*
 * Hands orders to chefs and customers and keeps track of the chairs and cooking actions they
 * share. A character is found by its path in the scene, and its order is written into the
 * variables of its behaviour tree; for some steps a Lua function is called as well. Taken chairs
 * are bits of one global integer, while the cooking flags sit in a map inside the manager.
 */
#include "simulation/ai/AIManager.h"

#include <algorithm>
#include <array>

#include "core/util/Util.h"
#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "engine/navigation/NavAgent.h"
#include "engine/scene/SceneObject.h"
#include "simulation/ai/Vocabulary.h"
#include "simulation/kitchen/KitchenManager.h"

using namespace Engine;
using Velmor::Utility::Util;

namespace {

constexpr std::string_view mapPath = "/MapNode";
constexpr std::string_view castPath = "kitchen/MapNpc/KitchenNpc";
constexpr float cookingSpeed = 1.5f;

constexpr std::string_view chairMask = "EatFoodPosState";
constexpr int mostChairs = 10;
constexpr unsigned allChairs = (1u << mostChairs) - 1;

// Indexed by the value of ChefActionEnum, so the order matters: CutFood = 7 is the eighth entry.
// The blank at 12 stands for a code the enumeration does not have and keeps Sweep at 13.
constexpr std::array<std::string_view, 14> actionLabels{"无",       "洗菜",     "开冰箱", "搅拌机搅拌", "上菜",
                                                        "做菜(锅)", "待机",     "切菜",   "炸薯条",     "拿甜食",
                                                        "取饮料",   "微波加热", "",       "扫地"};

SceneObject& FindActive(std::string_view path) { return Require(SceneObject::Find(path), path); }
SceneObject& Chef(int index) { return FindActive(fmt::format("{}/{}/Npc_Chef{}", mapPath, castPath, index)); }
SceneObject& Customer(int index) { return FindActive(fmt::format("{}/{}/Customer_{}", mapPath, castPath, index)); }

void SetAnimationSpeed(SceneObject& character, float speed) { character.RequireComponent<Animator>().speed = speed; }

// Chairs count from 1: chair 1 is bit 0 (value 1), chair 3 is bit 2 (value 4). The mask of 31
// keeps the shift below the width of the integer, beyond which it would be undefined.
unsigned ChairBit(int chair) { return 1u << ((static_cast<unsigned>(chair) - 1) & 31); }
// Raises when the global variable is missing, so it must exist before a chair is asked for, taken
// or released.
unsigned TakenChairs() { return static_cast<unsigned>(Variables::Global().Get<int>(chairMask)); }

}  // namespace

void AIManager::Initialize() {
    // A code that is not seeded here still reads as free, because CheckCookTypeIsUsing treats a
    // missing entry as false.
    for (const Enumerator& action : TypeOf<ChefActionEnum>().enumerators)
        cookUseStateDic[static_cast<int>(action.value)] = false;
    isOnLateUpdate = true;
}

// The food and the repath flag are stored before Lua's StartCook runs, so a script that reads them
// there sees the new order. ChefEndCook takes back the food and the speed, but not the repath
// flag.
void AIManager::PatchOrderToChef(int foodId, int chefIndex, int buidingID, int buildingLevel) {
    SceneObject& chef = Chef(chefIndex);
    VariablesOf(chef).SetValue("FoodId", foodId);
    SetNeedRepathState(chef, true);
    Util::CallLuaMethod("StartCook", chefIndex, foodId, buidingID, buildingLevel);
    SetAnimationSpeed(chef, cookingSpeed);
}

void AIManager::ChefEndCook(int chefIndex) {
    SceneObject& chef = Chef(chefIndex);
    VariablesOf(chef).SetValue("FoodId", noFood);
    SetAnimationSpeed(chef, 1);
}

void AIManager::SetChefSpeed(int chefIndex, float speed) { SetAnimationSpeed(Chef(chefIndex), speed); }

void AIManager::SetCustomerSpeed(int customerIndex, float speed) { SetAnimationSpeed(Customer(customerIndex), speed); }

void AIManager::SetCustomerPos(const std::optional<std::string>&, float vx, float vy, float vz) {
    SetBehaviorTreeVector3Variable(Customer(1), "position", {vx, vy, vz});
}

int AIManager::GetCustomerFoodId(int customerIndex) const {
    return VariablesOf(Customer(customerIndex)).Get<int>("FoodId");
}

int AIManager::GetCustomerFoodPosIndex(int customerIndex) const {
    return VariablesOf(Customer(customerIndex)).Get<int>("FoodPosIndex");
}

void AIManager::CallCustomerToPickFood(int foodId, int foodPosIndex, int customerIndex) {
    Variables& variables = VariablesOf(Customer(customerIndex));
    variables.SetValue("FoodId", foodId);
    variables.SetValue("FoodPosIndex", foodPosIndex);
}

void AIManager::CustomerPickFoodOver(int customerIndex) { CallCustomerToPickFood(noFood, noFood, customerIndex); }

void AIManager::BeginKitchenNpcBehaviour(int index) {
    if (index < 1 || index > 3) return;
    const std::string path = fmt::format("{}/Npc_Chef{}", castPath, index);
    // Walks down from the map node's transform instead of calling Chef, because the chef may still
    // be inactive.
    NewKitchenBeginKitchenNpcBehaviour(Require(FindActive(mapPath).GetTransform().Find(path), path).GetObject(), index);
}

void AIManager::NewKitchenBeginKitchenNpcBehaviour(SceneObject& gameObject, int index) {
    BeginBehaviourTree(gameObject);
    NavAgent& agent = gameObject.RequireComponent<NavAgent>();
    agent.SetEnabled(true);
    agent.SetAvoidancePriority(index == 1 ? 90 : index == 2 ? 9 : 1);
    // Comes last, so a missing tree or agent raises before the object is activated.
    gameObject.SetActive(true);
}

// Collects the free chairs, then draws an index among them. With 4 chairs and a mask of 5 (chairs
// 1 and 3 taken), the list is {2, 4}. The chair is not reserved; the caller does that with
// UseEatFoodPos.
int AIManager::GetEmptyEatFoodPos() const {
    const unsigned taken = TakenChairs();
    const int chairs = std::min(kitchenManager()->GetKitchenChairCount(), mostChairs);
    std::vector<int> free;
    for (int chair = 1; chair <= chairs; ++chair)
        if (!(taken & ChairBit(chair))) free.push_back(chair);
    const int drawn = Random::Range(0, static_cast<int>(free.size()));
    return free.empty() ? -1 : At(free, drawn);
}

void AIManager::UseEatFoodPos(int eatFoodPosType, bool isUsing) {
    const unsigned bit = ChairBit(eatFoodPosType);
    // Releasing keeps all chair bits but one: for chair 3 the mask is 1023 - 4 = 1019.
    SetGlobalIntValue(chairMask, static_cast<int>(isUsing ? TakenChairs() | bit : TakenChairs() & (allChairs - bit)));
}

void AIManager::UseCookType(int chefIndex, int chefActionEnum, bool isUsing) {
    Util::CallLuaMethod("SetChefUseCookType", chefIndex, chefActionEnum, isUsing);
    cookUseStateDic[chefActionEnum] = isUsing;
}

bool AIManager::CheckCookTypeIsUsing(int chefActionEnum) const {
    const auto found = cookUseStateDic.find(chefActionEnum);
    return found != cookUseStateDic.end() && found->second;
}

bool AIManager::CheckActionTypeIsUnlock(int actionType, int level) const {
    return level >= kitchenManager()->GetNPCActionUnlockLevel(actionType);
}

std::string AIManager::getStr(int chefActionEnum) const {
    // A negative code becomes a huge unsigned number, so this one bound check covers both ends.
    // Codes from 14 up, such as GuZhang, also give an empty text.
    const auto index = static_cast<std::size_t>(chefActionEnum);
    return std::string(index < actionLabels.size() ? actionLabels[index] : "");
}
