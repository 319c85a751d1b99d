#pragma once

#include "core/framework/BaseManager.h"

namespace Velmor::Manager {

/// Fills the data folder from the package. A step that fails ends with an error, and does not call back.
class ExtractManager : public BaseManager {
public:
    /// Copies the package's version into the data folder.
    Engine::Routine ReadPackageVersion(Engine::Action readCb);

    /// Whether the data folder is incomplete, or comes from an older package.
    bool IsResNeedExtract() const;

    /// Wipes the data folder, and fills it anew. The version comes last, so an interrupted extraction is repeated.
    Engine::Routine OnResExtract(Engine::Action extractOK);

    /// Copies one file of the package's content to the same place in the data folder.
    Engine::Routine ExtractFile(std::string fileName);

private:
    bool IsArchive(const std::string& name);
    void ProcZipFiles(const std::vector<std::string>& names, const Engine::Action& extractOK) const;

    /// The package has scripts that were built for this process's pointer width.
    bool contains32Or64 = false;
};

}  // namespace Velmor::Manager
