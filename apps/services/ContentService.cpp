#include "services/ContentService.h"

#include <nlohmann/json.hpp>

#include "engine/base/Files.h"
#include "engine/base/Text.h"
#include "services/WebServer.h"

namespace Services::ContentService {

using namespace Engine;

namespace {

Reply Gateway(const WebServer& web) {
    std::vector<std::string> archives;
    for (const std::string& path : Files::ListRecursively(web.Root()))
        if (Text::Contains(path, "/ConfigCDN/") && path.ends_with(".zip"))
            archives.push_back(path.substr(path.rfind('/') + 1));
    return Reply::Json(nlohmann::ordered_json(archives).dump());
}

Reply PatchList(const WebServer& web, const Request& request) {
    const auto file = Files::Inside(web.Root(), request.path.substr(1));
    if (!file || !Files::Exists(*file)) return Reply::Page(404);
    return {.body = Text::Replace(Files::Read(*file), "{host}", request.headers.Get("host"))};
}

}  // namespace

void AddRoutes(WebServer& web) {
    web.Route("/custom/Kavv/myCfg", [&web](const Request&) { return Gateway(web); });
    web.RouteContaining("/Patchs/patchs_", [&web](const Request& request) { return PatchList(web, request); });
}

void AddSettings(nlohmann::ordered_json& deployment, const WebServer& web) {
    deployment["resourceHostHome"] = "res.home." + web.Domain();
    deployment["resourceHostOverseas"] = "res.overseas." + web.Domain();
    deployment["resourceLabelHome"] = "res.home.";
    deployment["resourceLabelOverseas"] = "res.overseas.";
    deployment["gatewayHostHome"] = "gateway.home." + web.Domain();
    deployment["gatewayHostOverseas"] = "gateway.overseas." + web.Domain();
}

}  // namespace Services::ContentService
