// The unpacker's worker beside the program "unzip", on an archive of 2,000 files. Both end with the files on disk.

#include <cstdlib>

#include "content/update/CZip.h"
#include "engine/base/Files.h"
#include "engine/base/Md5.h"
#include "engine/base/Zip.h"
#include "support/Ratio.h"

using namespace Engine;

namespace {

// The fixed `runs` replace the library's minimum time, so each side unpacks twice in each round.
constexpr int fileCount = 2000, filesPerFolder = 50, linesPerFile = 100, runs = 2;

std::string WriteArchive() {
    std::vector<Zip::Item> items;
    for (int i = 0; i < fileCount; ++i) {
        // Fifty files share a folder, which makes 40 folders: file 137 becomes Scripts/2/137.lua.
        items.push_back({fmt::format("Scripts/{}/{}.lua", i / filesPerFolder, i)});
        for (int line = 0; line < linesPerFile; ++line)
            items.back().bytes += fmt::format("texts[{}] = \"{}\"\n", line, Md5::Hex(std::to_string(i * line)));
    }
    const std::string file = Bench::Folder() + "/scripts.zip";
    Files::Write(file, Zip::Pack(items));
    return file;
}

// Times `unpack` alone. Each iteration starts without the folder, so neither side overwrites files
// or finds them already there.
Bench::Body IntoEmptyFolder(std::function<void(const std::string&)> unpack) {
    return [=](benchmark::State& run) {
        const std::string folder = Bench::Folder() + "/data/Tessary/Scripts";  // As the game unpacks.
        for (auto _ : run) {
            run.PauseTiming();
            Files::Remove(folder);
            // Flushed while the clock stands, so that writes left over from the removal or from
            // the round before are not charged to the next unpacking.
            Files::Flush(Bench::Folder());
            run.ResumeTiming();
            unpack(folder);
        }
    };
}

}  // namespace

void Bench::Register() {
    const std::string archive = WriteArchive();
    const auto worker = [=](const std::string& folder) {
        Velmor::Component::CZip::Unpack({{archive, folder, fileCount}}, [](const std::string&) {});
    };
    const auto unzip = [=](const std::string& folder) {
        if (std::system(fmt::format("unzip -q '{}' -d '{}'", archive, folder).c_str()) != 0)
            throw Error("unzip failed");
        // The program may exit while its files are still in the system's cache. The flush belongs
        // to the timed part, because the comparison is about files that have reached the disk.
        Files::Flush(folder);
    };
    Compare({"Unpacking 2,000 files", IntoEmptyFolder(worker), runs}, {"unzip", IntoEmptyFolder(unzip), runs}, 1.2);
}
