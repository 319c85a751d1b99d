// Gzip streams, zip archives and bundles.

#include <filesystem>

#include "engine/assets/BundleFile.h"
#include "engine/base/Gzip.h"
#include "engine/base/Zip.h"
#include "support/Fuzz.h"

using namespace Engine;

void Fuzz::Read(const std::string& bytes) {
    constexpr std::size_t limit = 1 << 16;
    Check(Gzip::Inflate(bytes, limit).bytes.size() <= limit);

    const Zip::Reader archive = Zip::Reader::FromBytes(bytes);
    // Each entry gets two separate attempts, so a refused read does not skip the check of its
    // path.
    for (const Zip::Entry& entry : archive.Entries()) {
        Attempt([&] { Check(archive.Read(entry, limit).size() == entry.size); });
        Attempt([&] {
            // The path must be refused or stay inside the folder. Normalizing resolves the dots
            // first: "/data/../x" becomes "/x" and fails the check.
            const std::filesystem::path target = archive.PathIn("/data", entry);
            Check(target.lexically_normal().string().starts_with("/data/"));
        });
    }
    BundleFile::Read(archive);
}
