#pragma once

#include "engine/assets/Addressables.h"
#include "engine/routines/Routine.h"
#include "script/Value.h"

class AddressableSpriteLoader;

/// Loads and instantiates addressable content by key. A request that cannot even begin is logged, and is null.
class AddressablesManager {
public:
    using Request = std::shared_ptr<Engine::AssetRequest>;

    static void Init();

    /// The parent of the instances that are given none.
    static void CreateAddressablesPool();

    /// Null when the scene has none.
    static AddressableSpriteLoader* GetAddressableSpriteLoader();

    /// For a template, the function gets a list with a new instance, and false; for a sprite, a sheet's sprites.
    /// For any other type it is never called.
    static void LoadGameObjectAsset(const std::string& path, const Engine::Type* assetType, Script::Function func);
    static Engine::Routine loadResCoroutine(std::string key, Script::Function func);

    /// Whether the data folder has this file among its bundles.
    static bool CheckExternalResExist(std::string_view path);

    static Request LoadSceneAsync(const std::string& key, Engine::SceneMode mode);
    static Request InstantiateAsync(const std::string& key, Engine::Transform* parent = nullptr);
    static Engine::SceneObject* Instantiate(const std::string& key, Engine::Transform* parent = nullptr);
    static void ReleaseInstance(Engine::SceneObject* instance) { Engine::Addressables::ReleaseInstance(instance); }

    template <class T>
    static Request LoadAssetAsync(const std::string& key) {
        return Begin([&] { return Engine::Addressables::LoadAsync(key, Engine::TypeOf<T>()); });
    }

    template <class T>
    static T* LoadAsset(const std::string& key) {
        return static_cast<T*>(Await(LoadAssetAsync<T>(key)));
    }

    static void Release(Engine::Object* asset) { Engine::Addressables::Release(asset); }

private:
    static Request Begin(Engine::FunctionRef<Request()> start);
    static Engine::Object* Await(const Request& request);

    static inline Engine::Ref<Engine::SceneObject> addressablesPool;
    static inline Engine::Ref<AddressableSpriteLoader> addressabledSpriteLoader;
};
