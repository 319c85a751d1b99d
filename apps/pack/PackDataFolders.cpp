/*
 * Zips each data folder as shipped into the package, with its number of files in the archive's
 * name, and in debug mode adds the newest files unzipped.
 */
#include "core/config/GameSettings.h"
#include "pack/DataFolders.h"
#include "pack/Steps.h"

namespace Pack {

using namespace Engine;

namespace {

bool IsForDebugMode(Job& job) {
    const auto* settings =
        static_cast<GameSettings*>(job.sources.LoadByStem("Resources/GameSettings", TypeOf<GameSettings>()));
    // Without a settings asset the game counts as not in debug mode.
    return settings && settings->debugMode;
}

}  // namespace

void PackDataFolders(Job& job) {
    for (const std::string folder : DataFolders::all) {
        const Job::FileSet files = DataFolders::Shipped(job, folder);
        // The archive lies directly below the streaming assets, where ListFiles flags a ".zip" as
        // an archive.
        job.package[fmt::format("{}{}_{}.zip", Job::streamingAssets, folder, files.size())] =
            DataFolders::Archive(files);
        if (!IsForDebugMode(job)) continue;

        // Debug mode extracts nothing and fetches nothing: it reads the files where they lie.
        const std::string place = folder == DataFolders::scripts ? "Scripts/Lua/" : "Res_new/" + folder + "/";
        for (const auto& [name, bytes] : DataFolders::Newest(job, folder)) job.package[place + name] = bytes;
    }
}

}  // namespace Pack
