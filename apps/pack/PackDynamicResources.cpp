/*
 * Packs each dynamic resource into a bundle for the server and, unless the settings hold it back,
 * for the package, with a list on either side.
 */
#include "core/config/AppConst.h"
#include "engine/base/Md5.h"
#include "engine/base/Text.h"
#include "pack/Steps.h"

namespace Pack {

using namespace Engine;

void PackDynamicResources(Job& job) {
    constexpr const char* listName = "dynamicfiles.txt";
    const std::string onServer = job.settings.DynamicFolder();
    const std::string inPackage = Job::streamingAssets + Job::dynamicFolder + "/";
    // Taking the references creates both lists, so they exist even without resources. They stay
    // valid while the loop adds entries, as std::map does not move its elements.
    std::string& serverList = job.server[onServer + listName];
    std::string& packageList = job.package[inPackage + listName];

    for (const auto& [stem, paths] : job.sources.Groups(Job::dynamicFolder)) {
        // The list's keys end at the first dot, and the names go into addresses as they are.
        if (stem.find_first_of(".|@\\?#%\r\n") != stem.npos)
            throw Error("{}: the name of a dynamic resource cannot hold any of . | @ \\ ? # %", paths.front());

        // Flattens the path: "ui/icon" becomes "ui@icon". Since the check above bars "@" in a
        // stem, two stems cannot meet in one name.
        const std::string name = Text::Replace(stem, "/", "@") + AppConst::ExtName;
        // Claims no file as elsewhere, so the bundle carries its references itself, apart from
        // built-in resources.
        const std::string bytes = job.sources.Gather(name, paths, [](const std::string&) { return false; }).Pack();
        const std::string line = fmt::format("{}|{}|{}\n", name, Md5::Hex(bytes), bytes.size());
        job.server[onServer + name] = bytes;
        serverList += line;
        if (!job.settings.Ships(paths.front())) continue;
        job.package[inPackage + name] = bytes;
        packageList += line;
    }
}

}  // namespace Pack
