#pragma once

#include "engine/base/Error.h"
#include "pack/Settings.h"
#include "pack/Sources.h"

namespace Pack {

/// One run of the packer: what it reads, and what its steps have made so far. Nothing is written until all have run,
/// so a step may list, replace or drop the files of those before it.
struct Job {
    using FileSet = std::map<std::string, std::string>;  ///< Bytes by path.

    static constexpr const char* bundleFolder = "Bundles";
    static constexpr const char* dynamicFolder = "DynamicRes";

    /// Where the game's content lies in the package.
    static inline const std::string streamingAssets = "StreamingAssets/";

    Job(const std::string& source, const std::string& out);

    /// Replaces the two output folders.
    void Write() const;

    const std::string source;
    const std::string out;
    const Settings settings;
    Sources sources;

    FileSet package;
    FileSet server;
};

}  // namespace Pack
