#include "content/update/ContentFiles.h"
#include "engine/base/Md5.h"
#include "pack/Steps.h"

namespace Pack {

namespace {

/// The archives are flagged to be copied out of the package. Bundles are opened where they lie.
std::string List(const Job::FileSet& files, const std::string& folder) {
    std::string list;
    for (const auto& [path, bytes] : files) {
        if (!path.starts_with(folder)) continue;
        const std::string name = path.substr(folder.size());
        const bool isArchive = name.ends_with(".zip") && name.find('/') == name.npos;
        if (isArchive || name.starts_with("res/"))
            list += fmt::format("{}|{}|{:d}\n", name, Engine::Md5::Hex(bytes), isArchive);
    }
    return list;
}

}  // namespace

void ListFiles(Job& job) {
    job.package[Job::streamingAssets + ContentFiles::fileList] = List(job.package, Job::streamingAssets);
    job.package[Job::streamingAssets + ContentFiles::version] = job.settings.version;
    job.server[job.settings.PatchFolder() + ContentFiles::remoteFileList] =
        List(job.server, job.settings.VersionFolder());
}

}  // namespace Pack
