/*
 * Answers load requests immediately with an empty asset list and never looks at the bundle, names
 * or type asked for.
 */
#include "content/bundles/SimAssetManager.h"

#include "core/config/GameSettings.h"
#include "core/util/Util.h"

namespace Velmor::Manager {

using namespace Engine;

namespace {

// Both callbacks run if both are set, the native one first, and before the load call returns.
void Answer(const ObjectCallback& action, bool flag, const Script::Function& func) {
    if (action) action({}, flag);
    if (func) func(AssetList());
}

}  // namespace

// The callback runs before gameSettings is assigned, so it cannot count on the settings that this
// call loads.
void SimAssetManager::Initialize(const Action& initOK) {
    if (initOK) initOK();
    gameSettings = Utility::Util::LoadGameSettings();
}

void SimAssetManager::LoadAsset(const std::string&, const AssetNames&, const Type*, const ObjectCallback& action,
                                const Script::Function& func) const {
    Answer(action, true, func);
}

void SimAssetManager::LoadAsset2(const std::string&, const AssetNames&, const Type*, const ObjectCallback& action,
                                 const Script::Function& func) const {
    Answer(action, false, func);
}

}  // namespace Velmor::Manager
