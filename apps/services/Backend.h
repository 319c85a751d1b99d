#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "services/GameServer.h"
#include "services/PlatformService.h"
#include "services/WebServer.h"

namespace Services {

/// Everything that the game talks to, listening from construction to destruction. Each web service lives in a file of
/// its own, and the constructor adds its routes to `web`.
class Backend {
public:
    /// `root` is the folder that the content server offers.
    explicit Backend(std::string root);

    /// Writes the file that points a player at these services and, beside it, the certificate that it must trust.
    void WriteDeployment(const std::string& file) const;

    // Routes may use the others, so the web server is made last and ends first.
    GameServer game;
    PlatformService platform;
    WebServer web;

private:
    nlohmann::ordered_json Deployment(const std::string& certificateFile) const;
};

}  // namespace Services
