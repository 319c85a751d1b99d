#pragma once

#include "engine/scene/Component.h"

namespace SDK::Scripts::App {

/// The component on the "GameSDK" object: it receives the host's messages, drains the SDK's main-thread queue, and
/// plugs the engine's log and preferences into the SDK's. A second one destroys its object.
class App : public Engine::Component {
public:
    static App& CreateSDK(std::string_view sdkName);

    /// Null before the first is made.
    static App* Instance();

    void OnCallBack(const std::string& msg);

    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    static void setItem(std::string_view key, std::string_view value);
    static std::string getItem(std::string_view key, std::string_view fallback);

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnMessage(std::string_view method, const std::string& text) override;

    static void BindSinks();
};

}  // namespace SDK::Scripts::App
