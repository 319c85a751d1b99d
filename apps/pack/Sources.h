#pragma once

#include "engine/assets/BundleFile.h"
#include "engine/assets/FolderStore.h"
#include "engine/base/FunctionRef.h"

namespace Pack {

/// The folder of content sources. It learns which file refers to which as they are imported.
class Sources : public Engine::FolderStore {
public:
    using PathSet = std::set<std::string>;

    explicit Sources(std::string folder) : FolderStore(std::move(folder)) {}
    ~Sources() override { DestroyAssets(); }

    using FolderStore::ReadFile;

    static bool IsIn(std::string_view path, std::string_view folder);

    /// The files below a top folder, but for hidden ones.
    std::vector<std::string> Below(std::string_view folder) const;

    /// The files that this one names. It must have been imported.
    const PathSet& ReferencesOf(const std::string& path) const;

    /// The files below `folder`, by the name of the bundle that they go into: the lower-case path, from that folder,
    /// of the enclosing "*.bundle" folder or else of the file itself, without the suffix.
    std::map<std::string, std::vector<std::string>> Groups(std::string_view folder) const;

    /// A bundle of these files. It also carries what they refer to, but for built-in resources and the files that
    /// `isElsewhere` claims.
    Engine::BundleFile Gather(std::string name, std::vector<std::string> paths,
                              Engine::FunctionRef<bool(const std::string&)> isElsewhere) const;

private:
    void OnReference(const std::string& from, const std::string& to) override { references[from].insert(to); }

    std::map<std::string, PathSet> references;
};

}  // namespace Pack
