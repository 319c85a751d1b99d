#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/types/ContentNode.h"
#include "engine/types/Type.h"

namespace Engine {

/// A set of content files, and the assets made from them so far. Each file has one path, from the root of the content
/// sources, in whichever store it lies; so a reference is looked up in its own store first, and then in every other.
class AssetStore : private Resolver {
public:
    AssetStore();
    AssetStore(const AssetStore&) = delete;
    AssetStore& operator=(const AssetStore&) = delete;
    virtual ~AssetStore();

    /// Sorted.
    virtual std::vector<std::string> Paths() const = 0;
    virtual bool Has(const std::string& path) const = 0;

    /// The assets of a file, made at first use. Raises for a fault in it, or in a file that it refers to.
    const std::vector<Ref<Object>>& Assets(const std::string& path);

    /// The file's first asset of that type, or null. A fault gives an error line and null.
    Object* Load(const std::string& path, const Type& type);

    /// As `Load`, but all of them.
    std::vector<Object*> LoadAll(const std::string& path, const Type& type);

    /// The file that the asset was made from. Empty when it is none of this store's.
    std::string PathOf(const Object* asset) const;

    /// Frees the bulk of the file's assets, whose handles stay valid. The next load makes them afresh.
    void Forget(const std::string& path);

    /// `Forget` for the asset's file, in whichever store it lies. Null is ignored.
    static void Unload(Object* asset);

    /// Destroys every asset made so far.
    void DestroyAssets();

protected:
    virtual std::string ReadFile(const std::string& path) const = 0;

    /// Whether the files of other stores may refer to this one.
    virtual bool Offers(const std::string& path) const { return Has(path); }

    /// The file being imported refers to this one.
    virtual void OnReference(const std::string& /*from*/, const std::string& /*to*/) {}

private:
    Object* Resolve(std::string_view reference, const Type& type) final;

    std::map<std::string, std::vector<Ref<Object>>> imported;
    std::vector<Ref<Object>> forgotten;
    std::vector<std::string> importing;
};

}  // namespace Engine
