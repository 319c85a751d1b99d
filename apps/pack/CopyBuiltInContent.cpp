/*
 * Copies the package's description and the files below three folders unchanged into the package,
 * under the paths they have in the sources.
 */
#include "engine/assets/Addressables.h"
#include "engine/assets/Resources.h"
#include "pack/Steps.h"

namespace Pack {

void CopyBuiltInContent(Job& job) {
    job.package["package.json"] = job.sources.ReadFile("package.json");
    for (const char* folder : {Engine::Resources::folder, Engine::Addressables::folder, "StreamingAssets"})
        for (const std::string& path : job.sources.Below(folder)) job.package[path] = job.sources.ReadFile(path);
}

}  // namespace Pack
