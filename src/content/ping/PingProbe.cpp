/*
 * Measures one ping from a temporary scene object and reports the milliseconds to a script
 * function. `CreatePing` sets up the object, `OnStart` polls or reports at once when there is no
 * network, and `Report` ends it.
 */
#include "content/ping/PingProbe.h"

#include "engine/base/Device.h"
#include "engine/base/ScopeExit.h"
#include "engine/net/Ping.h"
#include "engine/scene/SceneObject.h"

using namespace Engine;

namespace {

constexpr int pollsPerSecond = 10;

}  // namespace

void PingProbe::CreatePing(const std::string& ip, Script::Function callback) {
    // While a probe exists, a further request is dropped without calling its callback.
    if (ip.empty() || !callback || s_pingProbe) return;
    s_pingProbe = SceneObject::Create("PingProbe").AddComponent<PingProbe>();
    s_pingProbe->GetObject().KeepAcrossScenes();
    s_pingProbe->address = ip;
    s_pingProbe->report = std::move(callback);
}

void PingProbe::OnStart() {
    if (Device::Current().reachability == Reachability::NotReachable)
        Report(Ping::unanswered);
    else
        StartRoutine(Poll());
}

Routine PingProbe::Poll() {
    // Two polls beyond the timeout: 5 seconds would give 52 polls, or 5.2 seconds.
    const std::int64_t polls = std::int64_t{s_timeout} * pollsPerSecond + 2;
    const std::shared_ptr<Ping> ping = Ping::Send(address, static_cast<double>(polls) / pollsPerSecond);
    for (std::int64_t poll = 0; poll < polls && !ping->IsDone(); ++poll) co_await Seconds(1.0f / pollsPerSecond);
    Report(ping->GetTime());
}

void PingProbe::Report(int milliseconds) {
    // Declared before the call, so the object is destroyed even if the script function throws.
    const ScopeExit end([this] { Destroy(&GetObject()); });
    if (report) report(milliseconds);
}
