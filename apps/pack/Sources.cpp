/*
 * Finds the files below a folder, sorts them into bundles and collects what a bundle must carry.
 * Gather follows the references recorded by importing, so it belongs after the imports.
 */
#include "pack/Sources.h"

#include <algorithm>

#include "engine/assets/Importer.h"
#include "engine/assets/Resources.h"
#include "engine/base/Text.h"

namespace Pack {

using namespace Engine;

bool Sources::IsIn(std::string_view path, std::string_view folder) {
    // "Bundles/a" is in "Bundles", but "Bundles2/a" is not, and neither is "Bundles" itself.
    return path.starts_with(folder) && path.substr(folder.size()).starts_with('/');
}

std::vector<std::string> Sources::Below(std::string_view folder) const {
    std::vector<std::string> paths = Paths();
    std::erase_if(paths, [&](const std::string& path) { return !IsIn(path, folder) || Text::Contains(path, "/."); });
    return paths;
}

const Sources::PathSet& Sources::ReferencesOf(const std::string& path) const {
    // Static, because the method returns a reference that must outlive the call.
    static const PathSet none;
    const auto found = references.find(path);
    return found == references.end() ? none : found->second;
}

std::map<std::string, std::vector<std::string>> Sources::Groups(std::string_view folder) const {
    std::map<std::string, std::vector<std::string>> groups;
    for (const std::string& path : Below(folder)) {
        const std::string_view relative = std::string_view(path).substr(folder.size() + 1);
        // "Bundles/UI/Main.bundle/a/b.png" gives the stem "UI/Main", while "Bundles/UI/Icon.png"
        // outside such a folder gives "UI/Icon".
        const std::size_t end = relative.find(".bundle/");
        const std::string_view stem =
            end == relative.npos ? Importers::WithoutSuffix(relative) : relative.substr(0, end);
        // Files whose stems differ only in case come into one group.
        groups[Text::ToLower(stem)].push_back(path);
    }
    return groups;
}

BundleFile Sources::Gather(std::string name, std::vector<std::string> paths,
                           FunctionRef<bool(const std::string&)> isElsewhere) const {
    // Those who want a bundle's template take its first asset.
    std::ranges::sort(paths, {},
                      [](const std::string& path) { return std::pair(!path.ends_with(".template.json"), path); });
    // Copies the paths before the loop extends them, so the bundle names only its own files as
    // assets, while carried ones appear just in its files.
    BundleFile bundle{std::move(name), paths};
    // The list grows during the loop, so references of carried files are followed too. An index
    // survives the growth where an iterator would not, and the search for known paths ends cycles.
    for (std::size_t i = 0; i < paths.size(); ++i) {
        bundle.files[paths[i]] = ReadFile(paths[i]);
        for (const std::string& needed : ReferencesOf(paths[i]))
            if (!std::ranges::count(paths, needed) && !IsIn(needed, Resources::folder) && !isElsewhere(needed))
                paths.push_back(needed);
    }
    return bundle;
}

}  // namespace Pack
