#pragma once

#include <string>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "engine/types/Object.h"

namespace Engine {

/// The bundles of one build, and what each needs. It is the one asset of the manifest bundle.
class BundleManifest : public Object {
public:
    static constexpr const char* assetName = "BundleManifest";
    static constexpr const char* suffix = ".manifest.json";

    std::vector<std::string> GetAllBundles() const {
        std::vector<std::string> names;
        for (const auto& [bundle, needed] : bundles) names.push_back(bundle);
        return names;
    }

    /// Direct and indirect ones. Empty for a bundle that is not listed.
    std::vector<std::string> GetAllDependencies(const std::string& bundle) const {
        const auto* needed = bundles.Find(bundle);
        return needed ? *needed : std::vector<std::string>();
    }

    OrderedMap<std::string, std::vector<std::string>> bundles;
};

}  // namespace Engine
