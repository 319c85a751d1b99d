#pragma once

#include <string>
#include <vector>

namespace Engine {

/// What the file "package.json" says of a package (docs/content.md).
struct Package {
    /// Reads the file in `folder`, and names the layers and the navigation areas. Raises for a fault.
    static Package Read(const std::string& folder);

    /// `Read`, and makes it the package that runs: the device's paths and the built-in scenes are its own.
    static Package Open(const std::string& folder);

    /// Opens the first scene, which starts the game. Raises for a fault.
    void OpenFirstScene() const;

    std::string title;
    std::vector<std::string> scenes;  ///< The paths of the built-in scenes, by build index.
};

}  // namespace Engine
