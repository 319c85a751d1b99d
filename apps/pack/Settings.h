#pragma once

#include <string>
#include <vector>

namespace Pack {

/// What the sources' file "pack.json" says. The file, and every member, may be left out.
struct Settings {
    /// Raises for a fault in the file.
    static Settings Read(const std::string& source);

    /// Whether the bundle or dynamic resource made from this file is in the package, as well as on the server.
    bool Ships(const std::string& path) const;

    // Below the server's root, with a closing slash.
    std::string VersionFolder() const;
    std::string DynamicFolder() const;

    std::string version = "1.21.001";
    std::string platform = "Android";
    std::string stage = "develop";
    std::vector<std::string> serverOnly;  ///< Beginnings of source paths.
};

}  // namespace Pack
