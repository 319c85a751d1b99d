/*
 * Imports content files on demand and keeps their assets by path until they are forgotten or
 * destroyed. Load and LoadAll go through Assets, which runs the importer; references met during an
 * import come back through Resolve, which may call Assets again on this store or another. A shared
 * list of stores lets references and Unload reach across them.
 */
#include "engine/assets/AssetStore.h"

#include <algorithm>

#include "engine/assets/Importer.h"
#include "engine/assets/Texture.h"
#include "engine/base/Lasting.h"
#include "engine/base/ScopeExit.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

using Stores = std::vector<AssetStore*>;

/// A template also stands for the components on its root.
Object* As(Object* asset, const Type& type) {
    // An asset that fits is returned itself. Otherwise a template is asked for a component, so a
    // request for a component type can be met by a template file.
    if (!asset || (asset->GetType() && asset->GetType()->IsA(type))) return asset;
    const auto* root = dynamic_cast<SceneObject*>(asset);
    return root ? root->GetComponent(type) : nullptr;
}

Object* Choose(const std::vector<Ref<Object>>& assets, const Type& type, std::string_view name = {}) {
    for (Object* asset : assets)
        if (Object* match = As(asset, type); match && (name.empty() || match->GetName() == name)) return match;
    return nullptr;
}

}  // namespace

AssetStore::AssetStore() { Lasting<Stores>().push_back(this); }

AssetStore::~AssetStore() { std::erase(Lasting<Stores>(), this); }

const std::vector<Ref<Object>>& AssetStore::Assets(const std::string& path) {
    if (const auto found = imported.find(path); found != imported.end()) return found->second;
    // If a refers to b and b to a, the second request for a finds it still in this list. Without
    // the test the two would import each other without end.
    if (std::find(importing.begin(), importing.end(), path) != importing.end())
        throw Error("{}: it refers to itself, directly or through other files", path);

    importing.push_back(path);
    Import import{path, std::string(Importers::NameOf(path)), {}, *this};
    // This runs on success and on failure. After a fault it destroys the assets made so far; after
    // success the list has been emptied by the exchange below, so nothing is destroyed.
    const ScopeExit finish([&] {
        importing.pop_back();
        for (Object* unfinished : import.assets) Destroy(unfinished);
    });
    import.bytes = ReadFile(path);
    Importers::Run(import);
    // The map keeps its elements in place, so the returned reference outlasts the import of other
    // files, but not Forget or DestroyAssets for this one.
    return imported[path] = std::exchange(import.assets, {});
}

Object* AssetStore::Load(const std::string& path, const Type& type) {
    const std::vector<Object*> all = LoadAll(path, type);
    return all.empty() ? nullptr : all.front();
}

std::vector<Object*> AssetStore::LoadAll(const std::string& path, const Type& type) {
    std::vector<Object*> all;
    // A missing file gives an empty list without an error line, unlike a file that fails to
    // import.
    if (!Has(path)) return all;
    try {
        for (Object* asset : Assets(path))
            if (Object* match = As(asset, type)) all.push_back(match);
    } catch (const std::exception& error) {
        Log::Error(error.what());
    }
    return all;
}

std::string AssetStore::PathOf(const Object* asset) const {
    for (const auto& [path, assets] : imported)
        if (asset && std::find(assets.begin(), assets.end(), asset) != assets.end()) return path;
    return {};
}

void AssetStore::Forget(const std::string& path) {
    // The entry leaves the map, so the next call of Assets imports the file again and makes new
    // objects.
    const auto file = imported.extract(path);
    if (file.empty()) return;
    for (Object* asset : file.mapped()) {
        if (auto* texture = dynamic_cast<Texture*>(asset)) texture->DropData();
        // Assets handed out earlier stay alive here until DestroyAssets, which needs this list to
        // find them.
        forgotten.emplace_back(asset);
    }
}

void AssetStore::Unload(Object* asset) {
    if (auto* texture = dynamic_cast<Texture*>(asset)) texture->DropData();
    // A store that does not hold the asset answers an empty path, for which Forget finds no entry.
    for (AssetStore* store : Lasting<Stores>()) store->Forget(store->PathOf(asset));
}

void AssetStore::DestroyAssets() {
    // Both lists are emptied before the destruction begins, so nothing reached from it can find a
    // half-destroyed entry.
    for (const auto& [path, assets] : std::exchange(imported, {}))
        for (Object* asset : assets) Destroy(asset);
    for (Object* asset : std::exchange(forgotten, {})) Destroy(asset);
}

Object* AssetStore::Resolve(std::string_view reference, const Type& type) {
    constexpr std::string_view builtIn = "builtin:";
    if (reference.starts_with(builtIn)) return As(Importers::BuiltIn(reference.substr(builtIn.size())), type);

    // "ui.png#star" splits at 6 into the path "ui.png" and the name "star". Without the sign, the
    // first asset of a fitting type is chosen.
    const std::size_t hash = reference.find('#');
    const std::string path(reference.substr(0, hash));
    const Stores& stores = Lasting<Stores>();
    const auto other =
        std::find_if(stores.begin(), stores.end(), [&](AssetStore* store) { return store->Offers(path); });
    if (!Has(path) && other == stores.end()) return nullptr;

    // This store tests with Has, so it can use files that it does not offer to others.
    AssetStore& holder = Has(path) ? *this : **other;
    // The report needs a file in progress, the innermost of which is last. It comes before the
    // import of the other file, so it is made even if that import fails.
    if (!importing.empty()) OnReference(importing.back(), path);
    return Choose(holder.Assets(path), type, hash == reference.npos ? "" : reference.substr(hash + 1));
}

}  // namespace Engine
