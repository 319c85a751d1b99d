#pragma once

#include "core/config/AppConst.h"
#include "core/framework/GameBehaviour.h"

class ErrorReports;

/// The entry component, on the host object "MainGame": it configures and starts the game, ticks the managers, and
/// reports the log's errors to the platform.
class Main : public GameBehaviour {
public:
    using ServerType = Velmor::Manager::ServerType;
    using DomainType = Velmor::Manager::DomainType;
    using GameResServerType = Velmor::Manager::GameResServerType;

    Main();

    void SetServerType(ServerType type) { serverType = type; }
    void SetDomainType(DomainType type) { domainType = type; }
    void SetDevelopServeIp(std::string address) { Develop = std::move(address); }
    void SetOpenGMState(bool open) { isOpenGM = open; }
    void SetGameResServerType(GameResServerType type) { gameResServerType = type; }
    void SetDoCutFirstPackage(bool cut) { bDoCutFirstPackage = cut; }
    void SetReportError2Server(bool report) { bReportError2Server = report; }

    // Set in the scene.
    ServerType serverType = ServerType::Develop;
    DomainType domainType = DomainType::domain_Marrin;
    GameResServerType gameResServerType = GameResServerType::None;
    std::string gameVersion = "109001";
    std::string channel;
    bool isDynamic = false;
    bool DebugLua = false;
    bool IsFocus = false;
    bool JumpGuide = false;  ///< Not used: the guide is never skipped.
    bool IsLiuhai = false;
    bool bDoCutFirstPackage = true;
    bool isOpenGM = false;

    // The game server's addresses, from the deployment.
    std::string Develop;
    std::string InterNet;
    std::string ForeignNet;

    /// Errors also go to the error-log file and to analytics.
    bool bReportError2Server = false;

protected:
    /// The configuration and the registry; nothing leaves the process yet.
    void Prepare();

    /// The platform bridge, the start-up chain and the window glue.
    void Launch();

private:
    void OnAwake() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnDestroyMe() override;
    void OnPause(bool paused) override;
    void OnFocus(bool focused) override;
    void OnQuit() override;

    void CopySettings() const;
    void ReportOneError();

    std::shared_ptr<ErrorReports> reportErrorList;
    bool errorLogFailed = false;  ///< Said once.
};
