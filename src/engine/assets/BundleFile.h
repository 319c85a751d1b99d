#pragma once

#include <map>
#include <string>
#include <vector>

namespace Engine {

namespace Zip {
class Reader;
}

/// What a bundle's file holds: a zip archive of content files, with an index. Safe on any thread.
struct BundleFile {
    /// Reads and checks every entry. Raises when the archive is damaged, or is no bundle.
    static BundleFile Read(const Zip::Reader& archive);

    /// The same content always gives the same bytes.
    std::string Pack() const;

    std::string name;
    std::vector<std::string> listed;           ///< The files whose assets the bundle offers, in its order.
    std::map<std::string, std::string> files;  ///< By path. Those not listed are there because others refer to them.
};

}  // namespace Engine
