#pragma once

#include <string>

namespace Velmor::Define {

/// A content version such as 1.21.005. The parts are texts, so they keep their leading zeros.
struct VersionInfo {
    std::string ToString() const { return mainVersion + "." + primaryVersion + "." + patchVersion; }
    std::string ToStringWithoutPoint() const { return GetMainPrimaryVer() + patchVersion; }

    /// Names the content server's version folder.
    std::string GetMainPrimaryVer() const { return mainVersion + primaryVersion; }

    std::string mainVersion;
    std::string primaryVersion;
    std::string patchVersion;
    std::string patchTime;  ///< Only for the scripts.
};

}  // namespace Velmor::Define
