#include "platform/automation/ExtraInterface.h"

#include <regex>

#include <nlohmann/json.hpp>

#include "core/config/Deployment.h"
#include "engine/base/Base64.h"
#include "engine/base/Text.h"
#include "platform/automation/ExtralHttpClient.h"
#include "platform/automation/logReport.h"
#include "platform/bridge/GameSDK.h"

using namespace Engine;
using namespace SDK::Scripts::Utils;
using SDK::Scripts::App::GameSDK;

namespace ExtraPocoSDK::ExtraInterface {
namespace {

constexpr int timeOutSeconds = 10;
constexpr const char* nodeName = "gamesdkPocoCustomCfg";

bool isCurReport = false;

/// Empty when the deployment names no test server.
std::string UrlOf(std::string_view path) {
    const std::string server = Deployment::Get("testServer");
    return server.empty() ? "" : fmt::format("http://{}{}", server, path);
}

std::string UploadUrl() { return UrlOf("/Trasko-cloud-test/v1/app/logdata/uploadLog"); }

void Send(const std::string& url, const std::string& body, const char* method, WebCallBack onReply) {
    ExtralHttpClient::Request(url, body, std::move(onReply), method, /*isTimeOut=*/true, timeOutSeconds,
                              /*isText=*/false);
}

/// A missing member is not null: it counts as empty text.
bool HasNull(const JsonValue& object, std::string_view key) {
    return object.contains(key) && Json::Member(object, key).is_null();
}

void Refuse(const char* reason, const Callback& cb) {
    Log::Info(reason);
    if (cb) cb(false, "");
}

/// A completion that raises is told of a failure before the error goes on.
void Complete(const Callback& cb, const WebData& reply) {
    try {
        if (cb) cb(reply.isSuccess, reply.msg);
    } catch (const std::exception& error) {
        Refuse(error.what(), cb);
        throw;
    }
}

JsonValue IdentityNode() {
    const auto& bridge = GameSDK::GamePlat();
    const JsonValue payload = {{"anchorPoint", {0.5, 0.5}},
                               {"enabled", true},
                               {"clickable", false},
                               {"name", nodeName},
                               {"type", "Label"},
                               {"visible", "true"},
                               {"pos", {0, 0}},
                               {"size", {0, 0}},
                               {"rotation", 0},
                               {"scale", {1, 1}},
                               {"tag", 0},
                               {"text", ""},
                               {"touchable", false},
                               {"zOrders", {{"local", 0}, {"global", 0}}},
                               {"userId", bridge.UserID},
                               {"gameId", bridge.GameId},
                               {"baseUrl", bridge.BaseUrl},
                               {"zaid", getZaid()}};
    return {{"name", nodeName}, {"payload", payload}};
}

}  // namespace

void reqCurTestStatus(Callback cb) {
    Send(UrlOf("/Trasko-cloud-test/v1/app/logdata/getTestStatus?") + GameSDK::GamePlat().BaseUrl, "", "GET",
         [cb = std::move(cb)](const WebData& reply) {
             if (cb) cb(reply.isSuccess, reply.msg);
         });
}

void reqPostLogFile(Callback cb) {
    // Behind somebody's own `postLogFile`, this request would be dropped and never complete.
    if (isCurReport || ExtralHttpClient::IsInFlight(UploadUrl())) return;
    const std::string data = logReport::takeLogData();
    if (data.empty()) return Log::Info("没有日志不上报");

    isCurReport = true;
    const JsonValue attribute = {{"encoding", "base64"}, {"format", "txt"}, {"name", "log"}};
    postLogFile({{"arrContent", data}, {"attribute", attribute}},
                [cb = std::move(cb)](bool isSuccess, const std::string& body) {
                    isCurReport = false;
                    if (cb) cb(isSuccess, body);
                });
}

void postLogFile(const JsonValue& fileData, Callback cb) {
    JsonValue attribute = HasNull(fileData, "attribute") ? JsonValue::object() : Json::Member(fileData, "attribute");
    if (!attribute.is_object()) return Refuse("上报内容错误", cb);
    for (const char* key : {"time", "name"})
        if (!attribute.contains(key)) attribute[key] = 0;
    if (HasNull(attribute, "format")) return;
    if (HasNull(fileData, "arrContent")) return Refuse("上报内容不能为空", cb);

    std::string file = Json::Serialize(attribute) + "FileAttributeEnd";
    if (Json::MemberText(attribute, "encoding") == "base64")
        file += Text::ToValidUtf8(Json::TextOf(Json::Member(fileData, "arrContent")));
    Send(UploadUrl(), Json::Serialize({{"zaid", getZaid()}, {"fileData", Base64::Encode(file)}}), "POST",
         [cb = std::move(cb)](const WebData& reply) { Complete(cb, reply); });
}

std::string getZaid() {
    static const std::regex pair("&zaid=[^&]*&");
    constexpr std::size_t label = std::string_view("&zaid=").size();
    std::smatch found;
    if (!std::regex_search(GameSDK::GamePlat().BaseUrl, found, pair)) return "";
    return found.str().substr(label, found.length() - label - 1);
}

void addGameSDKCfg(JsonValue& res) {
    if (Json::Member(Json::Member(res, "result"), "children").is_array())
        res["result"]["children"].push_back(IdentityNode());
}

}  // namespace ExtraPocoSDK::ExtraInterface
