/*
 * Copies the four data folders unchanged to the package's streaming assets, keeping each file's
 * source path below them.
 */
#include "pack/Steps.h"

namespace Pack {

void CopyDataFolders(Job& job) {
    for (const char* folder : {"Scripts", "Tables", "LuaPB", "Configs"})
        for (const std::string& path : job.sources.Below(folder))
            job.package[Job::streamingAssets + path] = job.sources.ReadFile(path);
}

}  // namespace Pack
