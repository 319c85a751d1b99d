#pragma once

#include "engine/assets/AssetRequest.h"
#include "engine/types/Type.h"

namespace Engine {

struct BundleFile;
class SceneAsset;

/// An open bundle. Its assets are made when they are first asked for; destroying it destroys them all.
class Bundle : public Object {
public:
    // A bundle that is missing or damaged gives a warning and null. The asynchronous forms read and check it off the
    // main thread, and their request's asset is the bundle.
    static Bundle* OpenFile(const std::string& file);
    static Bundle* OpenBytes(std::string bytes);
    static std::shared_ptr<AssetRequest> OpenFileAsync(std::string file);
    static std::shared_ptr<AssetRequest> OpenBytesAsync(std::string bytes);

    /// The scene of that name in any open bundle, or null.
    static SceneAsset* FindScene(std::string_view name);

    explicit Bundle(BundleFile content);

    /// `name` is, in any case: a file's name or "Assets/" + its path, with any suffix or none; or an asset's own name.
    /// Null when there is no such asset of that type.
    Object* Load(std::string_view name, const Type& type);

    /// In the order of the index.
    AssetList LoadAll(const Type& type = TypeOf<Object>());

    template <class T>
    T* Load(std::string_view name) {
        return static_cast<T*>(Load(name, TypeOf<T>()));
    }

    // These find nothing when the bundle is unloaded first.
    std::shared_ptr<AssetRequest> LoadAsync(std::string name, const Type& type);
    std::shared_ptr<AssetRequest> LoadAllAsync(const Type& type = TypeOf<Object>());

    /// The files whose assets it offers.
    const std::vector<std::string>& GetPaths() const;
    bool HoldsScenes() const;

    void Unload() { Destroy(this); }

private:
    class Store;

    ~Bundle() override;
    void Dismantle() override;

    std::unique_ptr<Store> store;
};

}  // namespace Engine
