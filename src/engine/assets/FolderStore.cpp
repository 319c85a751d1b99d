/*
 * Lists a folder's files once and serves assets from that list, by path or by path without suffix.
 */
#include "engine/assets/FolderStore.h"

#include <algorithm>

#include "engine/assets/Importer.h"
#include "engine/base/Files.h"
#include "engine/base/Text.h"

namespace Engine {

// Uses this->root because the parameter has been moved from by then; root is declared before
// paths, so it is set first.
FolderStore::FolderStore(std::string root, const std::string& within)
    : root(std::move(root)), paths(Files::ListRecursively(this->root + "/" + within)) {
    if (!within.empty())
        for (std::string& path : paths) path.insert(0, within + "/");
}

// Needs the paths sorted; the common prefix leaves their order as it was.
bool FolderStore::Has(const std::string& path) const { return std::binary_search(paths.begin(), paths.end(), path); }

std::vector<std::string> FolderStore::PathsOfStem(std::string_view stem) const {
    const std::string wanted = Text::ToLower(stem);
    std::vector<std::string> found;
    for (const std::string& path : paths)
        if (Text::ToLower(Importers::WithoutSuffix(path)) == wanted) found.push_back(path);
    return found;
}

Object* FolderStore::LoadByStem(std::string_view stem, const Type& type) {
    // Files that differ in suffix can share a stem, so one without an asset of the type is passed
    // over.
    for (const std::string& path : PathsOfStem(stem))
        if (Object* asset = Load(path, type)) return asset;
    return nullptr;
}

std::string FolderStore::ReadFile(const std::string& path) const { return Files::Read(root + "/" + path); }

}  // namespace Engine
