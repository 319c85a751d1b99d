/*
 * Runs the steps over one job and writes at the end, so a step that throws leaves the old output
 * in place.
 */
#include "pack/Pack.h"

#include "pack/Steps.h"

namespace Pack {

void Run(const std::string& source, const std::string& out) {
    Job job(source, out);
    // ListFiles sees only what earlier steps made, and PackPatch takes the manifest from the
    // package.
    for (const auto step : {CheckContent, CopyBuiltInContent, PackBundles, PackDynamicResources, PackDataFolders,
                            ListFiles, PackPatch, PackConfiguration, PackSplash})
        step(job);
    job.Write();
}

}  // namespace Pack
