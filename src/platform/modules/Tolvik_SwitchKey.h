#pragma once

#include "engine/base/Event.h"
#include "platform/http/WebCalls.h"
#include "platform/modules/BaseModule.h"
#include "platform/utils/Json.h"

namespace FrameWork::Scripts::Module {

/// Fetches the player's remote switches after every successful login, and keeps the last that arrived.
class Tolvik_SwitchKey : public SDK::Scripts::Module::BaseModule {
public:
    using JsonValue = SDK::Scripts::Utils::JsonValue;

    void ReqSwitchKey();
    void ReqSwitchKeyBack(bool ok, const JsonValue& json) const { tolvik_SwitchKeyHandle(ok, json); }

    /// Empty when there is no such switch.
    std::string GetSwitchByKey(std::string_view key) const;

    void OnPlatEventBack(std::string_view methonName, int code, const std::string& data) override;

    /// The outcome of each request, with the switches; null after a failure.
    Engine::Event<bool, const JsonValue&> tolvik_SwitchKeyHandle;

private:
    void OnReply(const SDK::Scripts::Utils::WebData& reply);

    std::shared_ptr<const JsonValue> switchKey;
};

}  // namespace FrameWork::Scripts::Module
