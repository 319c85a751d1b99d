/*
 * Zips the newest tables for the server, under a name made of the first 12 characters of the
 * archive's digest and the number of tables.
 */
#include "engine/base/Md5.h"
#include "pack/DataFolders.h"
#include "pack/Steps.h"

namespace Pack {

void PackConfiguration(Job& job) {
    constexpr std::size_t versionLength = 12;
    const Job::FileSet tables = DataFolders::Newest(job, DataFolders::tables);
    const std::string archive = DataFolders::Archive(tables);
    const std::string version = Engine::Md5::Hex(archive).substr(0, versionLength);
    job.server[fmt::format("{}{}_{}.zip", job.settings.ConfigFolder(), version, tables.size())] = archive;
}

}  // namespace Pack
