#include "platform/bridge/App.h"

#include "engine/base/Lasting.h"
#include "engine/base/Preferences.h"
#include "engine/scene/SceneObject.h"
#include "platform/bridge/GameSDK.h"
#include "platform/sdk/VelmorSDKManager.h"
#include "platform/utils/Common.h"
#include "platform/utils/Debuger.h"
#include "platform/utils/Mask.h"
#include "platform/utils/Prefs.h"

using namespace SDK::Scripts::Utils;
using Velmor::Manager::VelmorSDKManager;

namespace SDK::Scripts::App {
namespace {

struct State {
    Engine::Ref<App> instance;
    bool sinksAreBound = false;
};

/// Error-level lines are left out: every module look-up writes several, and they would flood the error reports.
void WriteSdkLine(std::string_view methonName, std::string_view msg) {
    if (methonName == "log" || methonName == "logDebug")
        App::Log(msg);
    else if (methonName == "logWarning")
        App::LogWarning(msg);
}

std::string AnswerPrefs(std::string_view type, std::string_view key, std::string_view value) {
    if (type == "SET") App::setItem(key, value);
    return type == "GET" ? App::getItem(key, value) : "";
}

}  // namespace

App& App::CreateSDK(std::string_view sdkName) { return Engine::SceneObject::Create(sdkName).AddComponent<App>(); }

App* App::Instance() { return Engine::Lasting<State>().instance.Get(); }

void App::OnCreate() {
    if (Instance()) return Engine::Destroy(&GetObject());

    GetObject().KeepAcrossScenes();
    Engine::Lasting<State>().instance = this;
    Log("启动SDK");
    if (VelmorSDKManager* manager = BaseBehaviour::velmorsdkMgr())
        manager->SendEvent(VelmorSDKManager::startupEvent, "启动SDK");
    BindSinks();
}

void App::BindSinks() {
    if (std::exchange(Engine::Lasting<State>().sinksAreBound, true)) return;
    Debuger::AddSink(&WriteSdkLine);
    Prefs::AddSink(&AnswerPrefs);
}

void App::OnFrame() { Common::SendMessageByMainThread(); }

void App::OnMessage(std::string_view method, const std::string& text) {
    if (method == "OnCallBack") OnCallBack(text);
}

void App::OnCallBack(const std::string& msg) {
    Debuger::Log("回调成功 " + Mask(msg));
    GameSDK::GamePlat().OnCallBack(msg);
}

void App::Log(std::string_view message) { Engine::Log::Info(message); }
void App::LogWarning(std::string_view message) { Engine::Log::Warning(message); }
void App::LogError(std::string_view message) { Engine::Log::Error(message); }

void App::setItem(std::string_view key, std::string_view value) { Engine::Preferences::SetString(key, value); }

std::string App::getItem(std::string_view key, std::string_view fallback) {
    return Engine::Preferences::GetString(key, fallback);
}

}  // namespace SDK::Scripts::App
