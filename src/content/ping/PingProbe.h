#pragma once

#include "engine/scene/Component.h"
#include "script/Value.h"

/// Pings one address, and tells a Lua function the milliseconds; -1 for no network or no answer in time.
class PingProbe : public Engine::Component {
public:
    /// Ignored without an address or a function, and while another probe is under way.
    static void CreatePing(const std::string& ip, Script::Function callback);

    /// In seconds. It is 2 for the first probe; the end of each makes it 20.
    static int GetTimeout() { return s_timeout; }
    static void SetTimeout(int seconds) {
        if (seconds > 0) s_timeout = seconds;
    }

private:
    void OnStart() override;
    void OnDestroy() override { s_timeout = 20; }

    Engine::Routine Poll();
    void Report(int milliseconds);

    static inline Engine::Ref<PingProbe> s_pingProbe;
    static inline int s_timeout = 2;

    std::string address;
    Script::Function report;
};
