#pragma once

#include "content/bundles/LoadAssetRequest.h"

class GameSettings;

namespace Velmor::Manager {

class ResourceManager;

/// Takes the bundle loader's place in debug mode, where there are no bundles: it answers at once, with no assets.
class SimAssetManager {
public:
    explicit SimAssetManager(ResourceManager* /*owner*/) {}

    void Initialize(const Engine::Action& initOK);

    // They differ in the object callback's flag: true, and false.
    void LoadAsset(const std::string& abName, const AssetNames& assetNames, const Engine::Type* assetType,
                   const ObjectCallback& action, const Script::Function& func) const;
    void LoadAsset2(const std::string& abName, const AssetNames& assetNames, const Engine::Type* assetType,
                    const ObjectCallback& action, const Script::Function& func) const;

    void Update(float /*deltaTime*/) {}

    Engine::Ref<GameSettings> gameSettings;
};

}  // namespace Velmor::Manager
