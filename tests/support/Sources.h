#pragma once

#include <string>

namespace Support {

/// A path in the project's sources, such as "sample/Bundles".
std::string SourcePath(const std::string& relative);

}  // namespace Support
