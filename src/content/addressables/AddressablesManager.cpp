/*
 * Loads addressable content for scripts and C++ callers, either through a coroutine, through the
 * sprite loader or by waiting on the spot. Init has to run first: sprite loads need the loader it
 * finds, and instances without a parent go under the pool it creates. An exception when a request
 * is started is logged and becomes a null request.
 */
#include "content/addressables/AddressablesManager.h"

#include "content/addressables/AddressableSpriteLoader.h"
#include "content/downloads/Copies.h"
#include "core/util/Util.h"
#include "engine/assets/Sprite.h"
#include "engine/base/Files.h"
#include "engine/scene/SceneObject.h"

using namespace Engine;
using Velmor::Utility::Util;

void AddressablesManager::Init() {
    const SceneObject* holder = SceneObject::Find("MainGame/Addressables/AddressableSpriteLoader");
    addressabledSpriteLoader = holder ? holder->GetComponent<AddressableSpriteLoader>() : nullptr;
    CreateAddressablesPool();
}

// Further calls keep the first pool, which also outlives scene changes.
void AddressablesManager::CreateAddressablesPool() {
    if (addressablesPool) return;
    addressablesPool = SceneObject::Create("AddressablesPool");
    addressablesPool->GetTransform().SetPosition({100, -100, 100});
    addressablesPool->KeepAcrossScenes();
}

AddressableSpriteLoader* AddressablesManager::GetAddressableSpriteLoader() { return addressabledSpriteLoader; }

// Types are compared by address. For any other type nothing is loaded and the function is not
// called.
void AddressablesManager::LoadGameObjectAsset(const std::string& path, const Type* assetType, Script::Function func) {
    if (assetType == &TypeOf<SceneObject>())
        Util::StartCoroutine(loadResCoroutine("Assets/Res_new/" + path, std::move(func)));
    else if (assetType == &TypeOf<Sprite>())
        addressabledSpriteLoader->LoadAssetAsyncBy(path + ".png", std::move(func));
}

// Both parameters are taken by value because the coroutine runs on after its caller's arguments
// are gone.
Routine AddressablesManager::loadResCoroutine(std::string key, Script::Function func) {
    const Request request = InstantiateAsync(key);
    co_await request;
    // The list has one entry in any case; it is null when the request couldn't be started.
    if (func) func(AssetList{request ? request->GetAsset() : nullptr}, false);
}

// A path that Files::Inside rejects counts as not existing, and so does a file whose current copy
// comes from a source other than the data folder.
bool AddressablesManager::CheckExternalResExist(std::string_view path) {
    const auto file = Files::Inside(Util::DataPath() + "res", path);
    return file && Copies::Current(*file).source == Copies::Source::Data;
}

auto AddressablesManager::LoadSceneAsync(const std::string& key, SceneMode mode) -> Request {
    return Begin([&] { return Addressables::LoadSceneAsync(key, mode); });
}

auto AddressablesManager::InstantiateAsync(const std::string& key, Transform* parent) -> Request {
    return Begin(
        [&] { return Addressables::InstantiateAsync(key, parent ? parent : &addressablesPool->GetTransform()); });
}

SceneObject* AddressablesManager::Instantiate(const std::string& key, Transform* parent) {
    return static_cast<SceneObject*>(Await(InstantiateAsync(key, parent)));
}

auto AddressablesManager::Begin(FunctionRef<Request()> start) -> Request {
    try {
        return start();
    } catch (const std::exception& error) {
        Log::Info(error.what());
        return nullptr;
    }
}

// Completes the request before reading its asset, so Instantiate needs no coroutine; a null
// request gives null.
Object* AddressablesManager::Await(const Request& request) {
    if (!request) return nullptr;
    request->Complete();
    return request->GetAsset();
}
