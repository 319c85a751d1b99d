/*
 * Finds content by key in one folder store, and hands it out as assets, instances or scenes
 * through requests that run in a later frame. Request defers the lookup by Find and passes a
 * successful result to the caller's function. The shared Catalogue holds the store, the load
 * counts that Release lowers, and the instances that ReleaseInstance accepts.
 */
#include "engine/assets/Addressables.h"

#include <algorithm>

#include "engine/assets/FolderStore.h"
#include "engine/assets/Importer.h"
#include "engine/assets/SceneAsset.h"
#include "engine/base/Device.h"
#include "engine/base/Lasting.h"

namespace Engine::Addressables {
namespace {

struct Catalogue {
    FolderStore store{Device::Current().applicationDataPath, folder};
    std::map<std::string, int> loads;  ///< By path.
    std::vector<Ref<SceneObject>> instances;
};

struct Found {
    std::string path;
    AssetList assets;
};

Found Find(std::string_view key, const Type& type) {
    // For "ui/icons[star]" the bracket is at 8, the name is the 4 characters from 9 and the stem
    // is made from "ui/icons". Without a closing bracket at the end, the whole key is the stem and
    // the name is empty, which accepts every asset of the type.
    const std::size_t bracket = key.ends_with(']') ? key.rfind('[') : key.npos;
    const std::string_view name = bracket == key.npos ? "" : key.substr(bracket + 1, key.size() - bracket - 2);
    const std::string stem = fmt::format("{}/{}", folder, Importers::WithoutSuffix(key.substr(0, bracket)));

    FolderStore& store = Lasting<Catalogue>().store;
    // Several files can share a stem. The first that holds a match wins, and assets of different
    // files are never mixed.
    for (const std::string& path : store.PathsOfStem(stem)) {
        AssetList assets;
        for (Object* asset : store.LoadAll(path, type))
            if (name.empty() || asset->GetName() == name) assets.emplace_back(asset);
        if (!assets.empty()) return {path, assets};
    }
    Log::Error("the key {} gives no {}", key, type.name);
    return {};
}

/// Hands what the key gives, if anything, to `use` in the next frame.
std::shared_ptr<AssetRequest> Request(std::string key, const Type& type, std::function<AssetList(Found)> use) {
    if (key.empty()) throw Error("the key is empty");
    // The key is looked up when the work runs, not now. The type is held by address, so it must
    // outlive the request.
    return AssetRequest::Start([key = std::move(key), type = &type, use = std::move(use)] {
        Found found = Find(key, *type);
        return found.assets.empty() ? AssetList() : use(std::move(found));
    });
}

}  // namespace

std::shared_ptr<AssetRequest> LoadAsync(std::string key, const Type& type) {
    return Request(std::move(key), type, [](Found found) {
        // The count belongs to the file, not to the key or the asset, so loads by different keys
        // of one file add up. A key that gave nothing does not get here.
        ++Lasting<Catalogue>().loads[found.path];
        return found.assets;
    });
}

Object* Load(std::string_view key, const Type& type) {
    return Lasting<Catalogue>().store.LoadByStem(fmt::format("{}/{}", folder, key), type);
}

void Release(Object* asset) {
    Catalogue& catalogue = Lasting<Catalogue>();
    const auto load = catalogue.loads.find(catalogue.store.PathOf(asset));
    // After two loads the first release leaves 1 and returns; the second reaches 0 and goes on. An
    // asset whose file has no counted load is left alone.
    if (load == catalogue.loads.end() || --load->second > 0) return;
    // The path is the map's own key, so it must be used before the entry is erased.
    catalogue.store.Forget(load->first);
    catalogue.loads.erase(load);
}

std::shared_ptr<AssetRequest> InstantiateAsync(std::string key, Transform* parent) {
    return Request(std::move(key), TypeOf<SceneObject>(), [under = Ref(parent), hasParent = !!parent](Found found) {
        // The parent may be destroyed before this runs. The flag tells that case, which gives no
        // instance, from a call that named no parent.
        if (hasParent && !under) return AssetList();
        SceneObject& instance = static_cast<SceneObject&>(*found.assets.front()).CloneUnder(under);
        auto& instances = Lasting<Catalogue>().instances;
        // Instances destroyed by other means leave null references behind, which are cleared here
        // so that the list does not grow.
        std::erase(instances, nullptr);
        instances.emplace_back(instance);
        return AssetList{instance};
    });
}

bool ReleaseInstance(SceneObject* instance) {
    // Null is turned away first because it would match such leftover references.
    if (!instance || std::erase(Lasting<Catalogue>().instances, instance) == 0) return false;
    DestroyLater(instance);
    return true;
}

std::shared_ptr<AssetRequest> LoadSceneAsync(std::string key, SceneMode mode) {
    return Request(std::move(key), TypeOf<SceneAsset>(), [mode](Found found) {
        SceneLoader::Load(static_cast<SceneAsset&>(*found.assets.front()), mode);
        return found.assets;
    });
}

}  // namespace Engine::Addressables
