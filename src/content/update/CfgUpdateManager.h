#pragma once

#include "core/framework/BaseManager.h"

namespace Velmor::Manager {

/// Brings the tables up to date: asks the gateway which configuration archives are current, and installs those whose
/// version is not the stored one. After any failure it waits for the button of the network-error dialog, which says
/// so when the failure was a want of room.
class CfgUpdateManager : public BaseManager {
public:
    void Initialize() override { throw Engine::Error("not implemented"); }
    void OnUpdate(float) override { throw Engine::Error("not implemented"); }
    void OnDispose() override { throw Engine::Error("not implemented"); }

    void OnCfgUpdate(const Engine::Action& updateOK);

private:
    using Action = Engine::Action;
    using Names = std::vector<std::string>;

    void OnCfgUpdateNext(const Action& updateOK);
    Engine::Routine HttpRequestUrl(std::string url, Action updateOK);
    /// `cause` says why the gateway failed.
    void OnUpdateFailed(const std::string& url, const Action& updateOK, const std::string& cause);
    void GetDownloadRes(const Names& offered, const Action& updateOK);
    void StartDownloads(const Action& updateOK);
    void CalNeedUpdateFile(const Action& updateOK, int total, int done);
    Engine::Routine DownloadFile(std::string url, std::string file, Action updateOK, int total, int done);
    void ProcZipFiles(const Names& names, const Action& updateOK);

    Names updateFiles;          ///< Still to download.
    Names zipFiles;             ///< To install.
    std::string curCfgVersion;  ///< Of the gateway's last entry.
    std::string resCndUrl;
};

}  // namespace Velmor::Manager
