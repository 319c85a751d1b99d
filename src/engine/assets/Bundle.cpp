/*
 * Opens zip bundles, from a file or from bytes, and serves the assets inside them by name. Opening
 * goes through BundleFile::Read, whose checked content moves into a Bundle's Store; the Store then
 * supplies the bytes from memory when an asset is loaded. Open bundles stand in one shared list,
 * which the constructor extends and Dismantle shortens, and FindScene searches it. The synchronous
 * forms turn a failed read into a warning and null, while the asynchronous ones pass damage on to
 * the request.
 */
#include "engine/assets/Bundle.h"

#include <algorithm>
#include <optional>

#include "engine/assets/AssetStore.h"
#include "engine/assets/BundleFile.h"
#include "engine/assets/Importer.h"
#include "engine/assets/SceneAsset.h"
#include "engine/base/Error.h"
#include "engine/base/Lasting.h"
#include "engine/base/Text.h"
#include "engine/base/Zip.h"

namespace Engine {
namespace {

using OpenBundles = std::vector<Bundle*>;

std::optional<BundleFile> TryRead(FunctionRef<Zip::Reader()> open) {
    try {
        return BundleFile::Read(open());
    } catch (const std::exception& error) {
        Log::Warning("not a bundle: {}", error.what());
        return std::nullopt;
    }
}

Bundle* Open(std::optional<BundleFile> content) { return content ? &Create<Bundle>(std::move(*content)) : nullptr; }

AssetList ListOf(Object* asset) { return asset ? AssetList{asset} : AssetList{}; }

/// The request tells a damaged bundle from one that could not be read.
std::shared_ptr<AssetRequest> OpenAsync(std::function<Zip::Reader()> open) {
    // Reading runs in the outer function, off the main thread. Creating the Bundle changes the
    // shared list, so it is left to the returned work.
    return AssetRequest::StartOffThread([open = std::move(open)]() -> AssetRequest::Work {
        try {
            return [content = BundleFile::Read(open())]() mutable { return ListOf(Open(std::move(content))); };
        } catch (const Damaged& error) {
            // The text is copied, because the caught error is gone by the time the work runs.
            return [fault = fmt::format("not a bundle: {}", error.what())]() -> AssetList { throw Damaged(fault); };
        } catch (const std::exception& error) {
            return [fault = fmt::format("not a bundle: {}", error.what())] {
                Log::Warning(fault);
                return AssetList();
            };
        }
    });
}

bool IsScene(std::string_view path) { return path.ends_with(SceneAsset::suffix); }

/// `name` is in lower case.
bool NamesFile(std::string_view name, std::string_view path) {
    // For "ui/Shop.template.json" both "shop" and "assets/ui/shop" fit.
    return name == Text::ToLower(Importers::NameOf(path)) ||
           name == "assets/" + Text::ToLower(Importers::WithoutSuffix(path));
}

}  // namespace

class Bundle::Store final : public AssetStore {
public:
    explicit Store(BundleFile content) : content(std::move(content)) {}

    std::vector<std::string> Paths() const override {
        std::vector<std::string> paths;
        paths.reserve(content.files.size());
        for (const auto& [path, bytes] : content.files) paths.push_back(path);
        return paths;
    }

    bool Has(const std::string& path) const override { return content.files.contains(path); }

    BundleFile content;

private:
    std::string ReadFile(const std::string& path) const override { return content.files.at(path); }
    // Stricter than Has: a file that is in the archive but not in the index is not offered.
    bool Offers(const std::string& path) const override {
        return Has(path) && std::ranges::count(content.listed, path) > 0;
    }
};

Bundle* Bundle::OpenFile(const std::string& file) {
    return Open(TryRead([&] { return Zip::Reader::FromFile(file); }));
}

Bundle* Bundle::OpenBytes(std::string bytes) {
    return Open(TryRead([&] { return Zip::Reader::FromBytes(std::move(bytes)); }));
}

std::shared_ptr<AssetRequest> Bundle::OpenFileAsync(std::string file) {
    return OpenAsync([file = std::move(file)] { return Zip::Reader::FromFile(file); });
}

std::shared_ptr<AssetRequest> Bundle::OpenBytesAsync(std::string bytes) {
    return OpenAsync([bytes = std::move(bytes)]() mutable { return Zip::Reader::FromBytes(std::move(bytes)); });
}

SceneAsset* Bundle::FindScene(std::string_view name) {
    // Bundles are searched in the order they were opened, and the first path that fits decides,
    // even when its load gives null.
    for (Bundle* bundle : Lasting<OpenBundles>())
        for (const std::string& path : bundle->GetPaths())
            if (IsScene(path) && NamesFile(Text::ToLower(name), path))
                return static_cast<SceneAsset*>(bundle->store->Load(path, TypeOf<SceneAsset>()));
    return nullptr;
}

Bundle::Bundle(BundleFile content) : store(std::make_unique<Store>(std::move(content))) {
    Object::SetName(store->content.name);
    Lasting<OpenBundles>().push_back(this);
}

Bundle::~Bundle() = default;

Object* Bundle::Load(std::string_view name, const Type& type) {
    const std::string wanted = Text::ToLower(name);
    // The name is tried as given, then without its suffix: "Assets/ui/Shop.template.json" fits in
    // the second round as "assets/ui/shop". A file without an asset of the type does not end the
    // search.
    for (const std::string_view form : {std::string_view(wanted), Importers::WithoutSuffix(wanted)})
        for (const std::string& path : GetPaths())
            if (NamesFile(form, path))
                if (Object* asset = store->Load(path, type)) return asset;
    // An asset's own name is known once it is loaded, so this last resort loads all assets of the
    // type.
    for (Object* asset : LoadAll(type))
        if (Text::ToLower(asset->GetName()) == wanted) return asset;
    return nullptr;
}

AssetList Bundle::LoadAll(const Type& type) {
    AssetList all;
    for (const std::string& path : GetPaths())
        for (Object* asset : store->LoadAll(path, type)) all.emplace_back(asset);
    return all;
}

std::shared_ptr<AssetRequest> Bundle::LoadAsync(std::string name, const Type& type) {
    // The Ref turns null if the bundle is destroyed before the work runs. The type is held by
    // address and must outlive the request.
    return AssetRequest::Start([self = Ref(this), name = std::move(name), type = &type] {
        return ListOf(self ? self->Load(name, *type) : nullptr);
    });
}

std::shared_ptr<AssetRequest> Bundle::LoadAllAsync(const Type& type) {
    return AssetRequest::Start([self = Ref(this), type = &type] { return self ? self->LoadAll(*type) : AssetList(); });
}

const std::vector<std::string>& Bundle::GetPaths() const { return store->content.listed; }

bool Bundle::HoldsScenes() const { return std::ranges::any_of(GetPaths(), IsScene); }

void Bundle::Dismantle() {
    // Leaving the list and emptying the content come first, so that a lookup during the
    // destruction finds no paths here.
    std::erase(Lasting<OpenBundles>(), this);
    store->content = {};
    store->DestroyAssets();
}

}  // namespace Engine
