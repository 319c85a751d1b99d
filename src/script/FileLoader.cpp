#include "script/FileLoader.h"

#include "engine/base/Error.h"
#include "engine/base/Files.h"
#include "engine/base/Text.h"

namespace Script {

using namespace Engine;

void FileLoader::AddSearchFolder(std::string folder) {
    folder = Text::Replace(folder, "\\", "/");
    if (!folder.starts_with('/')) throw Error("the script folder {} is not an absolute path", folder);
    AddPattern(folder + (folder.ends_with('/') ? "?.lua" : "/?.lua"));
}

std::optional<std::string> FileLoader::FindFile(std::string_view name) const {
    constexpr std::string_view suffix = ".lua";
    if (name.ends_with(suffix)) name.remove_suffix(suffix.size());

    if (name.starts_with('/')) {
        std::string file = fmt::format("{}{}", name, suffix);
        return Files::Exists(file) ? std::optional(std::move(file)) : std::nullopt;
    }
    for (std::string file : patterns) {
        file.replace(file.rfind('?'), 1, name);
        if (Files::Exists(file)) return file;
    }
    return std::nullopt;
}

std::optional<std::string> FileLoader::ReadFile(const std::string& fileName) const {
    const std::optional<std::string> file = FindFile(fileName);
    return file ? std::optional(Files::Read(*file)) : std::nullopt;
}

}  // namespace Script
