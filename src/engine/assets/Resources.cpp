/*
 * Loads assets from the folder "Resources" through one shared FolderStore, ignoring case and
 * suffixes.
 */
#include "engine/assets/Resources.h"

#include "engine/assets/Importer.h"
#include "engine/base/Device.h"
#include "engine/base/Lasting.h"
#include "engine/base/Text.h"

namespace Engine::Resources {

FolderStore& Store() {
    struct BuiltInStore : FolderStore {
        // Lasting makes its object without arguments, so this type supplies them.
        BuiltInStore() : FolderStore(Device::Current().applicationDataPath, folder) {}
    };
    return Lasting<BuiltInStore>();
}

Object* Load(std::string_view path, const Type& type) {
    return Store().LoadByStem(fmt::format("{}/{}", folder, path), type);
}

AssetList LoadAll(std::string_view path, const Type& type) {
    std::string wanted = Text::ToLower(fmt::format("{}/{}", folder, path));
    // The slash on both sides keeps to whole path parts: "ui/shop" takes in "ui/shop.json" and
    // "ui/shop/a.json", but not "ui/shopping.json". An empty path takes in everything.
    if (!wanted.ends_with('/')) wanted += '/';
    AssetList all;
    for (const std::string& file : Store().Paths())
        if ((Text::ToLower(Importers::WithoutSuffix(file)) + '/').starts_with(wanted))
            for (Object* asset : Store().LoadAll(file, type)) all.emplace_back(asset);
    return all;
}

std::shared_ptr<AssetRequest> LoadAsync(std::string path, const Type& type) {
    return AssetRequest::Start([path = std::move(path), type = &type] { return AssetList{Load(path, *type)}; });
}

}  // namespace Engine::Resources
