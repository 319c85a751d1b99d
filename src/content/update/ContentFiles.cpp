/*
 * Turns content file names into paths below the data folder and cuts their lines and archive names
 * into pieces. ReadLines takes its path from InData, so a name that leads outside raises there
 * too, while a missing file just gives no lines.
 */
#include "content/update/ContentFiles.h"

#include "core/util/Util.h"
#include "engine/base/Files.h"
#include "engine/base/Text.h"

namespace ContentFiles {

using namespace Engine;

std::string InData(std::string_view name) {
    const auto path = Files::Inside(Velmor::Utility::Util::DataPath(), name);
    if (!path) throw Error("\"{}\" lies outside the data folder", name);
    return *path;
}

std::vector<std::string> ReadLines(std::string_view name) {
    const std::string file = InData(name);
    return Files::Exists(file) ? Text::Lines(Files::ReadText(file)) : std::vector<std::string>();
}

std::vector<std::string> Fields(std::string_view line) {
    return Text::Contains(line, '|') ? Text::Split(line, '|') : std::vector<std::string>();
}

std::vector<std::string> NamePieces(std::string_view archive) {
    return Text::Split(Text::Replace(archive, ".zip", ""), '_');
}

}  // namespace ContentFiles
