#include <nlohmann/json.hpp>

#include "content/store/DataStore.h"
#include "core/config/AppConst.h"
#include "core/config/Deployment.h"
#include "core/util/Util.h"
#include "engine/base/Files.h"
#include "engine/base/Text.h"
#include "engine/net/Url.h"
#include "engine/net/WebRequest.h"
#include "platform/sdk/Shorthands.h"

using namespace Engine;
using namespace SDK::Scripts::Utils;
using namespace Velmor::Manager::Sdk;
using Velmor::Utility::Util;

namespace Velmor::Manager {
namespace {

constexpr const char* errorLogName = "errorLog.txt";
constexpr std::size_t largestErrorLog = 4'194'303;
constexpr double uploadTimeout = 8;
constexpr double notifyTimeout = 4;

std::string ErrorLogFile() { return Util::DataPath() + errorLogName; }

/// Empty when the deployment names no host.
std::string WebService() {
    const bool overseas = AppConst::serverType == ServerType::ForeignNet;
    const std::string host = Deployment::Get(overseas ? "webServiceHostOverseas" : "webServiceHostHome");
    return host.empty() ? "" : "https://" + host;
}

/// The name under which the service has stored an upload.
std::optional<std::string> StoredKey(const WebRequest& upload) {
    const JsonValue reply = Json::Parse(upload.GetText());
    const JsonValue& keys = Json::Member(reply, "data");
    if (upload.Failed() || Json::MemberText(reply, "ret") != "1" || !keys.is_array() || keys.empty())
        return std::nullopt;
    return Json::TextOf(keys.front());
}

void LogPost(bool hasHead, const char* label, std::string_view text) {
    if (hasHead)
        Debuger::Log(label + Mask(text));
    else
        Log::Info(Mask(text));
}

}  // namespace

void VelmorSDKManager::AddErrorLog2File(const std::string& errorLogStr) const {
    const std::string file = ErrorLogFile();
    std::vector<std::string> errorLogs = Text::Lines(Files::Exists(file) ? Files::ReadText(file) : "");
    errorLogs.push_back(errorLogStr);
    DataStore::Write(file, Text::Join(errorLogs, "\n") + "\n");
}

void VelmorSDKManager::PostFile2Server() {
    Log::Info("错误上报:检测上报错误日志到服务器");
    const std::string file = ErrorLogFile();
    if (!Files::Exists(file)) return Log::Info("错误上报:错误日志文件不存在");

    std::string bytes = Files::Read(file);
    if (bytes.size() > largestErrorLog) return DataStore::Remove(file);
    if (bytes.empty()) return Log::Info("错误上报:无报错日志,不上报");
    StartCoroutine(UploadErrorLog(std::move(bytes)));
}

Routine VelmorSDKManager::UploadErrorLog(std::string bytes) {
    reportTime = Util::GetTime();
    const std::string gameId = std::to_string(DeployedGameId());
    const std::string uid = std::to_string(userId);
    const std::string time = std::to_string(reportTime);
    const std::string token = Util::md5(time + gameId + uid + Deployment::Get("uploadSigningKey"));
    const std::string service = WebService();
    const std::string url = service + "/file/upload";
    Log::Info("错误上报:上报PostUrl:" + url);

    const auto upload = WebRequest::PostForm(url, {{"gameId", gameId},
                                                   {"userId", uid},
                                                   {"time", time},
                                                   {"token", token},
                                                   {"fileUpload", std::move(bytes), errorLogName}});
    upload->SetTimeout(uploadTimeout);
    co_await upload->Send();
    const auto key = StoredKey(*upload);
    if (!key) co_return;

    // "logPath" is one value that holds a query of its own, hence the encoded "&".
    const std::string token2 = Util::md5(time + *key + Deployment::Get("notifySigningKey"));
    const auto notify = WebRequest::Get(fmt::format(
        "{}/custom/Kavv/clientLog?gameID={}&userID={}&version={}&logPath=time={}%26token={}%26key={}&channel={}",
        service, gameId, uid, Url::EscapeValue(GetGameVer()), time, token2, Url::EscapeValue(*key),
        Url::EscapeValue(GetGameChannel())));
    notify->SetTimeout(notifyTimeout);
    co_await notify->Send();
    if (!notify->Failed()) Log::Info("错误上报:成功上报错误日志到服务器");
}

void VelmorSDKManager::HttpPostUrl(std::string url, std::string param, bool hasHead, Function successFun,
                                   Function failFun) const {
    StartCoroutine(Post(std::move(url), std::move(param), hasHead, std::move(successFun), std::move(failFun)));
}

Routine VelmorSDKManager::Post(std::string url, std::string param, bool hasHead, Function successFun,
                               Function failFun) const {
    const auto request = WebRequest::Post(std::move(url), std::move(param));
    if (hasHead) request->SetHeader("Content-Type", "application/json");
    co_await request->Send();

    if (request->Failed()) {
        LogPost(hasHead, "===HttpPostUrl==error===", request->GetError());
        CallIfGiven(failFun);
    } else {
        LogPost(hasHead, "===HttpPostUrl==text===", request->GetText());
        CallIfGiven(successFun, request->GetText());
    }
}

}  // namespace Velmor::Manager
