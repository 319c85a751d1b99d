#pragma once

#include <string>
#include <string_view>

/// The hosts, addresses and keys of one deployment (docs/deployment.md). None is compiled in.
namespace Deployment {

/// Reads the file, before the first scene opens. Raises for a fault in it.
void Load(const std::string& file);

/// Empty when the deployment does not give it. Safe on any thread.
std::string Get(std::string_view key);

}  // namespace Deployment
