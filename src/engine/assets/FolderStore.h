#pragma once

#include "engine/assets/AssetStore.h"

namespace Engine {

/// The content files below a folder, as they were when it was opened.
class FolderStore : public AssetStore {
public:
    /// With `within` (such as "Resources"), only the files of that subfolder.
    explicit FolderStore(std::string root, const std::string& within = "");

    std::vector<std::string> Paths() const override { return paths; }
    bool Has(const std::string& path) const override;

    /// The files that have this path, in any case, once their suffix is left out.
    std::vector<std::string> PathsOfStem(std::string_view stem) const;

    /// The first such file with an asset of that type.
    Object* LoadByStem(std::string_view stem, const Type& type);

protected:
    std::string ReadFile(const std::string& path) const override;

private:
    std::string root;
    std::vector<std::string> paths;
};

}  // namespace Engine
