#pragma once

#include <nlohmann/json_fwd.hpp>

namespace Services {

class WebServer;

/// What the content server does besides offering its files: it is the configuration gateway, which names the
/// configuration archives of the tree, and it puts its own host for "{host}" in the patch lists.
namespace ContentService {

void AddRoutes(WebServer& web);
void AddSettings(nlohmann::ordered_json& deployment, const WebServer& web);

}  // namespace ContentService
}  // namespace Services
