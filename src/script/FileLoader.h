#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Script {

/// Finds script files, for `State::DoFile` and for the scripts' `require`, `dofile` and `loadfile`.
class FileLoader {
public:
    virtual ~FileLoader() = default;

    /// Searched after those added before. Raises for a folder that is not absolute.
    void AddSearchFolder(std::string folder);

    /// An absolute path with "?" where the script's name goes.
    void AddPattern(std::string pattern) { patterns.push_back(std::move(pattern)); }

    /// The first file that the patterns yield. ".lua" may be left out; an absolute name stands for itself.
    std::optional<std::string> FindFile(std::string_view name) const;

    /// Its bytes.
    virtual std::optional<std::string> ReadFile(const std::string& fileName) const;

private:
    std::vector<std::string> patterns;
};

}  // namespace Script
