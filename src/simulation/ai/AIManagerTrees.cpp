/*
 * Loads behaviour trees from bundles, assigns them to characters, and starts, pauses or ends them.
 * PreloadExternalBT fills three shared fields asynchronously, and ResetExternalBehaviorTree later
 * hands one of them out at once; ResetGObjExternalBehaviorTree loads and assigns in one go.
 * Enabling or disabling a tree is kept apart from starting or ending it, which also informs tasks
 * or listeners.
 */
#include "content/bundles/ResourceManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/trees/BehaviourTree.h"
#include "engine/trees/Task.h"
#include "script/Value.h"
#include "simulation/ai/AIManager.h"
#include "simulation/kitchen/KitchenManager.h"

using namespace Engine;

namespace {

BehaviourTree& TreeOf(SceneObject& object) { return object.RequireComponent<BehaviourTree>(); }

/// Answers null when the bundle holds no tree.
void LoadTree(const std::string& name, std::function<void(TreeAsset*)> loaded) {
    BaseBehaviour::resMgr()->LoadAssetAsync<TreeAsset>(
        "AITree/" + name, std::nullopt,
        [loaded = std::move(loaded)](const AssetList& assets, bool) {
            // Also null when the first asset is not a tree, since the cast then fails.
            loaded(assets.empty() ? nullptr : dynamic_cast<TreeAsset*>(assets.front().Get()));
        },
        DownLevel::Middle);
}

void CompleteActiveTasks(const BehaviourTree& tree) {
    for (const auto& task : tree.GetActiveTasks()) task->OnTreeComplete();
}

void Start(BehaviourTree& tree) {
    tree.SetEnabled(true);
    tree.Start();
    tree.onStarted();
}

}  // namespace

void AIManager::PreloadExternalBT(int kitchenId) {
    const auto preload = [&](std::string_view role, Ref<TreeAsset>& field) {
        // The name is built at once, but the field is written when the load answers. The callback
        // holds a reference to that field, so the manager must outlive the load.
        LoadTree(fmt::format("Kitchen{}_{}", kitchenId, role), [&field](TreeAsset* tree) { field = tree; });
    };
    preload("ChefAI", chefBT);
    preload("CustomerAI", customerBT);
    if (kitchenManager()->HasCar()) preload("Car", carBT);
}

// Assigns whatever the field holds now, so the preload must have answered first. The kitchen
// number is ignored. An unknown type leaves the tree as it was, yet the script is still called
// back.
void AIManager::ResetExternalBehaviorTree(SceneObject& gameObject, int, std::string_view aiTreeType,
                                          const Script::Table& luaTable, const Script::Function& luaFunc) {
    if (aiTreeType == "chef") TreeOf(gameObject).SetAsset(chefBT);
    if (aiTreeType == "customer") TreeOf(gameObject).SetAsset(customerBT);
    if (aiTreeType == "car") TreeOf(gameObject).SetAsset(carBT);
    if (luaFunc) luaFunc(luaTable);
}

void AIManager::ResetGObjExternalBehaviorTree(SceneObject* gameObject, const std::string& aiTreePath,
                                              const Script::Table& luaTable, const Script::Function& luaFunc) {
    LoadTree(aiTreePath, [object = Ref(gameObject), luaTable, luaFunc](TreeAsset* tree) {
        // The object may have been destroyed during the load, hence the test. The script is called
        // back either way.
        if (object) TreeOf(*object).SetAsset(tree);
        Velmor::Manager::CallWithTable(luaTable, luaFunc);
    });
}

void AIManager::BeginBehaviourTree(SceneObject& obj) { TreeOf(obj).SetEnabled(true); }

// A pause: neither the active tasks nor the listeners are told, unlike in the two End methods.
void AIManager::StopBehaviourTree(SceneObject& obj) { TreeOf(obj).SetEnabled(false); }

void AIManager::StartBehaviourTree(SceneObject& obj) { Start(TreeOf(obj)); }

// Tells the active tasks that the tree is complete but does not raise onEnded;
// EndAndDisableBehaviourTree does both.
void AIManager::EndBehaviourTree(SceneObject& obj) {
    BehaviourTree& tree = TreeOf(obj);
    CompleteActiveTasks(tree);
    tree.Disable();
}

void AIManager::EndAndDisableBehaviourTree(SceneObject& obj) {
    BehaviourTree& tree = TreeOf(obj);
    CompleteActiveTasks(tree);
    tree.onEnded();
    tree.Disable();
}

// Listeners hear onEnded and then onStarted, as if the tree had been ended and started by separate
// calls.
void AIManager::RestartBehaviourTree(SceneObject& obj) {
    BehaviourTree& tree = TreeOf(obj);
    tree.Stop([](Task& task) { task.OnTreeComplete(); });
    tree.onEnded();
    tree.Disable();
    Start(tree);
}
