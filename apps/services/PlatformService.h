#pragma once

#include <atomic>

#include <nlohmann/json_fwd.hpp>

#include "services/Http.h"
#include "services/RedPacketService.h"

namespace Services {

class WebServer;

/// The platform's web side: the game server's address, logins, remote switches, recommended games, the error-log upload
/// and the test server. It checks every signature, under keys made at its start, and takes any login token but none.
class PlatformService {
public:
    PlatformService();

    /// The service must outlive `web`.
    void AddRoutes(WebServer& web, int gameServerPort);
    void AddSettings(nlohmann::ordered_json& deployment, const WebServer& web) const;

    const std::string appKey;
    const std::string passwordSalt;
    const std::string uploadKey;
    const std::string notifyKey;

private:
    Reply LogIn(const Request& request) const;
    Reply Upload(const Request& request);
    Reply Notify(const Request& request) const;

    RedPacketService redPackets;
    std::atomic<int> uploads = 0;
};

}  // namespace Services
