#include "services/PlatformService.h"

#include <nlohmann/json.hpp>
#include <openssl/rand.h>

#include "engine/base/Error.h"
#include "engine/base/Md5.h"
#include "engine/base/Text.h"
#include "services/GameServer.h"
#include "services/PlatformReplies.h"
#include "services/WebServer.h"

namespace Services {

using namespace Engine;
using namespace PlatformReplies;

namespace {

constexpr int webGuestId = 20001;

std::string RandomDigits(int count) {
    std::string bytes(count / 2, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), count / 2) != 1) throw Error("no randomness");
    return Text::ToHex(bytes);
}

/// The one endpoint whose "ret" is 0 for success. The game also asks before anybody has logged in.
Reply Switches(const Request&) { return Answer({{"ret", 0}, {"checkHandle", 0}, {"VideoShareSwitch", "1"}}); }

Reply Recommendations(const Request& request) {
    Json games = Json::object();
    for (const std::string& position : Text::Split(request.query.Get("position"), '|')) {
        const auto number = Text::TryParse<std::int16_t>(position);
        if (!number) continue;
        games[position] = {{"icon", "icons/" + position + ".png"},
                           {"iconType", 1},
                           {"gameId", 40000 + *number},
                           {"gameType", 2},
                           {"downloadUrl", ""},
                           {"newVersion", 1},
                           {"extend", Json{{"gameSrcPath", "games/" + position}}.dump()}};
    }
    return Answer({{"ret", 1}, {"data2", games}});
}

Reply TakeTestLog(const Request& request) {
    return Json::parse(request.body, nullptr, false).contains("fileData") ? Success(nullptr) : Reply::Page(400);
}

}  // namespace

PlatformService::PlatformService()
    : appKey(RandomDigits(32)),
      passwordSalt(RandomDigits(16)),
      uploadKey(RandomDigits(16)),
      notifyKey(RandomDigits(16)) {}

void PlatformService::AddRoutes(WebServer& web, int gameServerPort) {
    web.Route("/game/mobile/gameCenter/getConnServerCfg", [gameServerPort](const Request&) {
        const Json gateway = {{"ip", GameServer::address}, {"port", gameServerPort}};
        return Answer({{"ret", 1}, {"gwayList", Json::array({gateway})}});
    });
    web.Route("/game/mobile/stat/gameUnifySwitch", &Switches);
    web.Route("/wx/getJumpInfo", &Recommendations);
    web.Route("/user/h5Login", [this](const Request& request) { return LogIn(request); });
    web.Route("/userInfo/login", [this](const Request& request) {
        return IsLoggedIn(request) ? Success(redPackets.Summary(request)) : Refusal(notLoggedIn);
    });
    web.Route("/file/upload", [this](const Request& request) { return Upload(request); });
    web.Route("/custom/Kavv/clientLog", [this](const Request& request) { return Notify(request); });
    web.Route("/Trasko-cloud-test/v1/app/logdata/getTestStatus",
              [](const Request&) { return Success({{"status", "running"}}); });
    web.Route("/Trasko-cloud-test/v1/app/logdata/uploadLog", &TakeTestLog);
    redPackets.AddRoutes(web);
}

void PlatformService::AddSettings(Json& deployment, const WebServer& web) const {
    deployment.update(Json{
        {"platformDomainHome", "home." + web.Domain()},
        {"platformDomainOverseas", "overseas." + web.Domain()},
        {"platformWebServiceLabel", "web."},
        {"platformGameCentreLabel", "centre."},
        {"platformMicroServiceLabel", "micro."},
        {"webServiceHostHome", "web.home." + web.Domain()},
        {"webServiceHostOverseas", "web.overseas." + web.Domain()},
        {"platformAppKey", appKey},
        {"platformPasswordSalt", passwordSalt},
        {"uploadSigningKey", uploadKey},
        {"notifySigningKey", notifyKey},
        {"testServer", web.PlainDomain()},
    });
}

Reply PlatformService::LogIn(const Request& request) const {
    std::string signedText;
    for (const char* name : {"channel", "gameId", "gameVersion", "guest", "pwd", "time", "username"})
        signedText += request.query.Get(name);
    if (request.query.Get("sign") != Md5::Hex(signedText + appKey)) return Refusal("wrong signature");

    return Answer({{"ret", 1},
                   {"userId", webGuestId},
                   {"username", request.query.Get("username")},
                   {"token", RandomDigits(32)},
                   {"key", RandomDigits(32)},
                   {"time", request.query.Get("time")}});
}

Reply PlatformService::Upload(const Request& request) {
    const Fields& form = request.form;
    if (form.Get("token") != Md5::Hex(form.Get("time") + form.Get("gameId") + form.Get("userId") + uploadKey))
        return Refusal("wrong signature");
    if (form.Get("fileUpload").empty()) return Refusal("no file");
    return Success(Json::array({fmt::format("logs/{}.txt", ++uploads)}));
}

Reply PlatformService::Notify(const Request& request) const {
    const Fields logPath = Fields::FromQuery(request.query.Get("logPath"));
    const bool isSigned = logPath.Get("token") == Md5::Hex(logPath.Get("time") + logPath.Get("key") + notifyKey);
    return isSigned ? Success(nullptr) : Reply::Page(403);
}

}  // namespace Services
