#include "services/Backend.h"

#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/base/Files.h"
#include "services/ContentService.h"

namespace Services {

using namespace Engine;

Backend::Backend(std::string root) : web(std::move(root)) {
    platform.AddRoutes(web, game.Port());
    ContentService::AddRoutes(web);
}

void Backend::WriteDeployment(const std::string& file) const {
    const std::string certificateFile = std::filesystem::absolute(file).replace_extension(".pem");
    Files::Write(certificateFile, web.RootCertificate());
    // Last, because whoever started the services waits for this file.
    Files::Write(file, Deployment(certificateFile).dump(2) + '\n', Files::Readers::OwnerOnly);
}

nlohmann::ordered_json Backend::Deployment(const std::string& certificateFile) const {
    nlohmann::ordered_json deployment = {
        {"caCertificate", certificateFile},          {"gameServerDevelop", GameServer::address},
        {"pingAddress", GameServer::address},        {"gameServerHome", GameServer::address},
        {"gameServerOverseas", GameServer::address},
    };
    platform.AddSettings(deployment, web);
    ContentService::AddSettings(deployment, web);
    return deployment;
}

}  // namespace Services
