#pragma once

#include "engine/base/Event.h"
#include "platform/modules/BaseModule.h"
#include "platform/utils/Json.h"

namespace FrameWork::Scripts::Module {

/// Logs the player in to the platform's web service, after every outcome of the remote switches.
class Tolvik_GameWEBMgr : public SDK::Scripts::Module::BaseModule {
public:
    using JsonValue = SDK::Scripts::Utils::JsonValue;

    void OnInit() override;

    void LoginGameWeb();
    void LoginGameWebBack(bool ok, const JsonValue& value) const;

    /// The outcome of each login, with the answer's "data"; null after a failure, or without one.
    Engine::Event<bool, const JsonValue&> tolvik_loginGameWebHandle;
};

}  // namespace FrameWork::Scripts::Module
