#include "platform/utils/Debuger.h"

#include <mutex>

#include "engine/base/Event.h"
#include "engine/base/Lasting.h"
#include "platform/utils/Common.h"

namespace SDK::Scripts::Utils::Debuger {
namespace {

using Sinks = Engine::Event<std::string_view, std::string_view>;

struct State {
    std::mutex lock;
    Sinks debugerEvent;
    LogType mLogType = LogType::info;
};

Sinks SinksFor(LogType level) {
    State& state = Engine::Lasting<State>();
    const std::scoped_lock lock(state.lock);
    return state.mLogType >= level ? state.debugerEvent : Sinks();
}

void Raise(LogType level, std::string_view methodName, std::string_view message) {
    Common::SafeCall([&] { SinksFor(level)(methodName, message); });
}

}  // namespace

void AddSink(DebugerDelegate sink) {
    State& state = Engine::Lasting<State>();
    const std::scoped_lock lock(state.lock);
    state.debugerEvent.Add(std::move(sink));
}

void RemoveSink(const DebugerDelegate& sink) {
    State& state = Engine::Lasting<State>();
    const std::scoped_lock lock(state.lock);
    state.debugerEvent.Remove(sink);
}

void SetLogType(LogType level) {
    State& state = Engine::Lasting<State>();
    const std::scoped_lock lock(state.lock);
    state.mLogType = level;
}

void LogError(std::string_view message) { Raise(LogType::error, "logError", message); }
void LogWarning(std::string_view message) { Raise(LogType::warning, "logWarning", message); }
void Log(std::string_view message) { Raise(LogType::info, "log", message); }
void LogDebug(std::string_view message) { Raise(LogType::debug, "logDebug", message); }

}  // namespace SDK::Scripts::Utils::Debuger
