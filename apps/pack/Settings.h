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
    std::string PatchFolder() const;
    std::string DynamicFolder() const;
    std::string ConfigFolder() const;

    std::string version = "1.21.001";
    std::string oldestVersion = "1.01.001";
    std::string host = "{host}";  ///< In the patch list. The local services put their own for this one.
    std::string splash;
    std::string platform = "Android";
    std::string stage = "develop";
    std::vector<std::string> serverOnly;  ///< Beginnings of source paths.
};

}  // namespace Pack
