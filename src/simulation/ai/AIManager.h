#pragma once

#include <map>
#include <optional>

#include "core/framework/BaseManager.h"
#include "engine/trees/Variables.h"

namespace Engine {
class Transform;
class TreeAsset;
}  // namespace Engine

namespace Script {
class Function;
class Table;
}  // namespace Script

/// How scripts and tasks steer the characters: their trees, variables and agents, the chairs and cooking stations
/// that they share, and questions about the space around them.
///
/// An operation raises when its character, or a component that it needs, is missing; and so does a getter for a
/// variable that is missing or of another type, unless it says otherwise. A setter only writes an error line then.
class AIManager : public Velmor::Manager::BaseManager {
public:
    using SceneObject = Engine::SceneObject;
    using Vec3 = Engine::Vec3;

    void Initialize() override;
    void OnLateUpdate(float deltaTime) override;

    // Variables. These setters add a variable that is not there yet.
    void SetGlobalBoolValue(std::string_view name, bool value);
    void SetGlobalFloatValue(std::string_view name, float value);
    void SetGlobalIntValue(std::string_view name, int value);
    void SetGlobalVector3Value(std::string_view name, float vx, float vy, float vz);
    bool GetGlobalBoolValue(std::string_view name) const;
    Engine::Variable::Value GetGlobalValue(std::string_view name) const;

    void SetBehaviorTreeIntVariable(SceneObject& gobj, std::string_view varName, int value);
    void SetBehaviorTreeBoolVariable(SceneObject& gobj, std::string_view varName, bool value);
    void SetBehaviorTreeFloatVariable(SceneObject& gobj, std::string_view varName, float value);
    void SetBehaviorTreeVector3Variable(SceneObject& gobj, std::string_view varName, Vec3 value);
    int GetBehaviorTreeIntVariable(SceneObject& gobj, std::string_view varName) const;    ///< -1 when absent.
    bool GetBehaviorTreeBoolVariable(SceneObject& gobj, std::string_view varName) const;  ///< False when absent.
    Vec3 GetBehaviorTreeVector3Variable(SceneObject& gobj, std::string_view varName) const;

    /// Only changes a variable that is there.
    void SetTransBehaviorTreeIntValue(Engine::Transform& trans, std::string_view key, int value);

    /// Of any variable whose text is an integer; -1 when absent.
    int GetTransBehaviorTreeIntValue(Engine::Transform& trans, std::string_view key) const;

    int GetChefOrderFoodId(SceneObject& gameObject) const;
    bool CheckChefNeedRepath(SceneObject& gameObject) const;
    void SetNeedRepathState(SceneObject& gameObject, bool state);

    // Chefs and customers, by their number in the kitchen's scene.
    void PatchOrderToChef(int foodId, int chefIndex, int buidingID, int buildingLevel);
    void ChefEndCook(int chefIndex);
    void SetChefSpeed(int chefIndex, float speed);
    void SetCustomerSpeed(int customerIndex, float speed);

    /// Always addresses customer 1.
    void SetCustomerPos(const std::optional<std::string>& customerName, float vx, float vy, float vz);
    int GetCustomerFoodId(int customerIndex) const;
    int GetCustomerFoodPosIndex(int customerIndex) const;
    void CallCustomerToPickFood(int foodId, int foodPosIndex, int customerIndex);
    void CustomerPickFoodOver(int customerIndex);

    /// Wakes chef 1, 2 or 3, who may be inactive. Any other number does nothing.
    void BeginKitchenNpcBehaviour(int index);
    void NewKitchenBeginKitchenNpcBehaviour(SceneObject& gameObject, int index);

    /// One of the free chairs among the first ten, at random; -1 when there is none.
    int GetEmptyEatFoodPos() const;
    void UseEatFoodPos(int eatFoodPosType, bool isUsing);

    /// One flag for each code, not a count. The scripts are told before it is recorded.
    void UseCookType(int chefIndex, int chefActionEnum, bool isUsing);
    bool CheckCookTypeIsUsing(int chefActionEnum) const;
    bool CheckActionTypeIsUnlock(int actionType, int level) const;
    std::string getStr(int chefActionEnum) const;

    /// Starts to load `chefBT`, `customerBT` and, if the current kitchen has a car, `carBT`.
    void PreloadExternalBT(int kitchenId);

    /// Gives the object the preloaded "chef", "customer" or "car" tree.
    void ResetExternalBehaviorTree(SceneObject& gameObject, int kitchenId, std::string_view aiTreeType,
                                   const Script::Table& luaTable, const Script::Function& luaFunc);

    /// Loads a tree and gives it to the object. It calls back only when it has both the table and the function.
    void ResetGObjExternalBehaviorTree(SceneObject* gameObject, const std::string& aiTreePath,
                                       const Script::Table& luaTable, const Script::Function& luaFunc);

    void BeginNpcBehaviour(SceneObject& obj) { BeginBehaviourTree(obj); }
    void BeginBehaviourTree(SceneObject& obj);
    void StopBehaviourTree(SceneObject& obj);
    void StartBehaviourTree(SceneObject& obj);
    void EndBehaviourTree(SceneObject& obj);
    void EndAndDisableBehaviourTree(SceneObject& obj);
    void RestartBehaviourTree(SceneObject& obj);

    /// Switches the obstacle off now, and the agent on in the next frame's late tick.
    void BeginNpcNavMeshAgent(SceneObject& obj);
    void StopNpcNavMeshAgent(SceneObject& obj);
    void StopNavmeshObstacle(SceneObject& obj);
    void StopNavMeshAgentPath(SceneObject& obj);

    /// A mesh point near `center`, by preference one that the camera sees (null: the main one). Zero when there is
    /// none.
    Vec3 RandomPoint(Vec3 center, float distance, Engine::Transform* cameraTrans) const;
    Vec3 RandomPoint2(Vec3 center, float distance) const;

    /// A point of those areas in the square around `center`. When there is none, a point off the mesh.
    Vec3 WalkRandomPoint(Vec3 center, float distance, int areaMask) const;

    /// The hit may lie beyond `endPos`.
    bool CheckHitOtherBuilding(Vec3 startPos, Vec3 endPos) const;
    bool CheckMapMoveThingBlockFront(SceneObject& gameObject, float checkDis) const;

    /// Keeps its answer to itself.
    void CheckIsOnNavMesh(Vec3 pos) const;

    Engine::Ref<Engine::TreeAsset> chefBT;
    Engine::Ref<Engine::TreeAsset> customerBT;
    Engine::Ref<Engine::TreeAsset> carBT;

private:
    struct BeginNpcNavmesh {
        Engine::Ref<SceneObject> obj;
        float beginFrame;
    };

    static Engine::Variables& VariablesOf(SceneObject& object);

    std::map<int, bool> cookUseStateDic;
    std::vector<BeginNpcNavmesh> beginNpcNavmeshAgentGobj;
};
