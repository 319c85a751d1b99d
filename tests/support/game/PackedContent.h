#pragma once

#include <map>
#include <string>

#include "support/EngineTest.h"

namespace Support {

/// Writes these files into the test's folder "source", packs that into its folders "package" and "server", and opens
/// the package. Without a "package.json" among them, there is one with an empty first scene.
void PackContent(const EngineTest& test, std::map<std::string, std::string> files);

/// The bytes of a white PNG image.
std::string Png(int width = 2, int height = 2);

}  // namespace Support
