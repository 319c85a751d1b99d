#include <algorithm>

#include "content/update/ContentFiles.h"
#include "engine/base/Files.h"
#include "engine/base/Md5.h"
#include "engine/base/Text.h"
#include "pack/DataFolders.h"
#include "pack/Steps.h"

namespace Pack {

using namespace Engine;

namespace {

/// All that only a patch can bring, so that one patch updates any earlier package of this release.
Job::FileSet Contents(const Job& job) {
    constexpr const char* manifest = "res/res";
    Job::FileSet files{{manifest, job.package.at(Job::streamingAssets + manifest)}};
    for (const std::string folder : DataFolders::all)
        if (folder != DataFolders::tables)
            for (const auto& [name, bytes] : DataFolders::Newest(job, folder)) files[folder + "/" += name] = bytes;
    return files;
}

/// The number of the patch that the last packing left in this list, or the next one when the content has changed.
int NumberAfter(const std::string& listFile, const std::string& digest) {
    if (!Files::Exists(listFile)) return 0;
    const std::vector<std::string> fields = ContentFiles::Fields(Text::Trim(Files::ReadText(listFile)));
    if (fields.size() < 3) return 0;
    return Text::ParseOr<std::uint16_t>(fields[2]) + (fields[1] == digest ? 0 : 1);
}

}  // namespace

void PackPatch(Job& job) {
    const std::vector<std::string> version = Text::Split(job.settings.version, '.');
    const std::string folder = job.settings.PatchFolder();
    const std::string list = fmt::format("{}patchs_{}_{}.txt", folder, version[0], version[1]);

    const Job::FileSet files = Contents(job);
    const std::string archive = DataFolders::Archive(files);
    const std::string digest = Md5::Hex(archive);
    const auto number = std::max<std::int64_t>(Text::Parse<std::int64_t>(version[2]) + 1,
                                               NumberAfter(job.out + "/server/" + list, digest));

    const std::string path = fmt::format("{}lua_{}_{}.zip", folder, number, files.size());
    job.server[path] = archive;
    job.server[list] = fmt::format("https://{}/{}|{}|{}\n", job.settings.host, path, digest, number);
    job.server[folder + ContentFiles::version] =
        fmt::format("{}-{}.{}.{:03}", job.settings.oldestVersion, version[0], version[1], number);
}

}  // namespace Pack
