#pragma once

#include <functional>

#include "content/update/CZip.h"
#include "core/framework/BaseManager.h"

namespace Velmor::Manager {

/// Fills the data folder from the package. A step that fails ends with an error, and does not call back; one that
/// lacks room waits for it, and the player is told (`Room::Await`).
class ExtractManager : public BaseManager {
public:
    /// Copies the package's version into the data folder.
    Engine::Routine ReadPackageVersion(Engine::Action readCb);

    /// Whether the data folder is incomplete, or comes from an older package.
    bool IsResNeedExtract() const;

    /// Wipes the data folder, and fills it anew. The version comes last, so an interrupted extraction is repeated.
    Engine::Routine OnResExtract(Engine::Action extractOK);

    /// Copies one file of the package's content to the same place in the data folder; with `mayWrite`, only if that
    /// still says so once the bytes have been read.
    Engine::Routine ExtractFile(std::string fileName, std::function<bool()> mayWrite = nullptr);

private:
    /// Sets `extracted` once all is in place. Raises for a fault of a file, and for one of room in the unpacking.
    // NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters): awaited at once by its owner.
    Engine::Routine Extract(bool& extracted);
    bool IsArchive(const std::string& name);
    void ProcZipFiles(const std::vector<std::string>& names, const Component::CZip::Completion& done) const;

    /// The package has scripts that were built for this process's pointer width.
    bool contains32Or64 = false;
};

}  // namespace Velmor::Manager
