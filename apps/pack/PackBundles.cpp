/*
 * Packs each group of files below the bundle folder into a bundle, then adds a manifest with the
 * flattened dependencies of each. The dependencies are noted while a bundle is gathered: a file
 * that another bundle holds becomes a dependency, and one in no group is carried along.
 */
#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/config/AppConst.h"
#include "engine/assets/BundleManifest.h"
#include "pack/Steps.h"

namespace Pack {

using namespace Engine;

namespace {

using Names = std::set<std::string>;
using Needs = std::map<std::string, Names>;  // The direct dependencies of every bundle.

/// Lists a bundle's dependencies after their own.
void Flatten(const Needs& needs, const std::string& bundle, Names& seen, std::vector<std::string>& flat) {
    for (const std::string& needed : needs.at(bundle)) {
        // Ends cycles and repeats. The caller puts the bundle itself into the set, so it is not
        // listed among its own needs.
        if (!seen.insert(needed).second) continue;
        Flatten(needs, needed, seen, flat);
        // Added after the recursion: if a needs b and b needs c, the list for a is c, b.
        flat.push_back(needed);
    }
}

BundleFile ManifestBundle(const Needs& needs) {
    std::map<std::string, std::vector<std::string>> bundles;
    for (const auto& [bundle, direct] : needs) {
        Names seen{bundle};
        Flatten(needs, bundle, seen, bundles[bundle]);
    }
    const std::string path = std::string(BundleManifest::assetName) + BundleManifest::suffix;
    return {AppConst::ResIndexFile, {path}, {{path, nlohmann::json{{"bundles", bundles}}.dump(2)}}};
}

void Add(Job& job, const BundleFile& bundle, bool ships) {
    const std::string path = "res/" + bundle.name;
    const std::string& bytes = job.server[job.settings.VersionFolder() + path] = bundle.Pack();
    if (ships) job.package[Job::streamingAssets + path] = bytes;
}

}  // namespace

void PackBundles(Job& job) {
    const auto groups = job.sources.Groups(Job::bundleFolder);
    std::map<std::string, std::string> bundleOf;
    // The map must be complete before the first bundle is gathered, as a file may refer to one in
    // a later group.
    for (const auto& [stem, paths] : groups)
        for (const std::string& path : paths) bundleOf[path] = stem + AppConst::ExtName;

    Needs needs;
    for (const auto& [stem, paths] : groups) {
        const std::string name = stem + AppConst::ExtName;
        // Makes an entry even for a bundle without needs, which the lookup with at() in Flatten
        // depends on.
        Names& needed = needs[name];
        const BundleFile bundle = job.sources.Gather(name, paths, [&](const std::string& path) {
            const auto holder = bundleOf.find(path);
            if (holder != bundleOf.end()) needed.insert(holder->second);
            return holder != bundleOf.end();
        });
        // The first file of the group decides for the whole bundle.
        Add(job, bundle, job.settings.Ships(paths.front()));
    }
    Add(job, ManifestBundle(needs), true);
}

}  // namespace Pack
