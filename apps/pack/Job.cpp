/*
 * Reads the settings and checks the folders when a run begins, and replaces the output folders
 * when it ends.
 */
#include "pack/Job.h"

#include <filesystem>

#include "engine/base/Error.h"
#include "engine/base/Files.h"

namespace Pack {

using namespace Engine;

namespace {

// The canonical form resolves links and dots, and may be taken of a folder that does not exist
// yet.
std::string Absolute(const std::string& folder) {
    return std::filesystem::weakly_canonical(std::filesystem::absolute(folder));
}

void Replace(const std::string& folder, const Job::FileSet& files) {
    Files::Remove(folder);
    Files::CreateFolder(folder);
    for (const auto& [path, bytes] : files) {
        Files::Writer file(folder + "/" += path);
        file.Append(bytes);
        file.CommitUnflushed();  // It can always be made again.
    }
}

}  // namespace

Job::Job(const std::string& source, const std::string& out)
    : source(source), out(out), settings(Settings::Read(source)), sources(source) {
    for (const char* replaced : {"/package", "/server"})
        if (Sources::IsIn(Absolute(source) + "/", Absolute(out + replaced)))
            throw Error("{}: the sources lie in a folder that packing replaces", source);
}

void Job::Write() const {
    // The old output has to last until now, because PackPatch reads the previous patch list from
    // it.
    Replace(out + "/package", package);
    Replace(out + "/server", server);
}

}  // namespace Pack
