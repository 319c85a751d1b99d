/*
 * Imports the content of the four source folders and gathers the faults of the whole run, so that
 * one error reports them together, one a line. Importing also records which file refers to which,
 * and the check for self-contained folders works from that record.
 */
#include <algorithm>

#include "engine/assets/Addressables.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneAsset.h"
#include "engine/base/Text.h"
#include "engine/runtime/Package.h"
#include "pack/Steps.h"

namespace Pack {

using namespace Engine;

namespace {

using Faults = std::set<std::string>;  // A file's fault is also met through every file that refers to it.

// The assets are not used here. The import is made for the exceptions it throws and the references
// it records.
void Import(Sources& sources, const std::string& path, Faults& faults) {
    try {
        sources.Assets(path);
    } catch (const std::exception& error) {
        faults.insert(error.what());
    }
}

/// What ships as plain files can carry nothing with it.
void CheckSelfContained(const Sources& sources, std::string_view folder, Faults& faults) {
    // References into the resources folder pass too, as those files are in the package anyway.
    for (const std::string& path : sources.Below(folder))
        for (const std::string& needed : sources.ReferencesOf(path))
            if (!Sources::IsIn(needed, folder) && !Sources::IsIn(needed, Resources::folder))
                faults.insert(fmt::format("{}: it refers to {}, which is not built in", path, needed));
}

}  // namespace

void CheckContent(Job& job) {
    Faults faults;
    for (const std::string& scene : Package::Read(job.source).scenes)
        if (!job.sources.Has(scene) || !Sources::IsIn(scene, Resources::folder) || !scene.ends_with(SceneAsset::suffix))
            faults.insert(fmt::format("package.json: \"{}\" is no scene in {}", scene, Resources::folder));

    for (const char* folder : {Resources::folder, Addressables::folder, Job::bundleFolder, Job::dynamicFolder})
        for (const std::string& path : job.sources.Below(folder)) Import(job.sources, path, faults);
    // This must follow the imports, since a file that was not imported seems to refer to nothing.
    // Bundles and dynamic resources are left out because Gather carries what they refer to.
    for (const char* folder : {Resources::folder, Addressables::folder})
        CheckSelfContained(job.sources, folder, faults);

    // The set is sorted, so the same faults are reported in the same order.
    if (!faults.empty()) throw Error(Text::Join({faults.begin(), faults.end()}, "\n"));
}

}  // namespace Pack
