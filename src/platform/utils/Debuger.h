#pragma once

#include <string_view>

#include "engine/base/Delegate.h"

/// The platform code's levelled log. Lines go to the sinks, on the caller's thread, and nowhere while there is none.
/// A failing sink never reaches the caller. Safe on any thread.
namespace SDK::Scripts::Utils::Debuger {

enum class LogType { error = 0, warning = 1, info = 2, debug = 3 };

/// The method name is "logError", "logWarning", "log" or "logDebug".
using DebugerDelegate = Engine::Delegate<void(std::string_view methodName, std::string_view message)>;

void AddSink(DebugerDelegate sink);
void RemoveSink(const DebugerDelegate& sink);

/// The most talkative level that is still written; `info` at first.
void SetLogType(LogType level);

void LogError(std::string_view message);
void LogWarning(std::string_view message);
void Log(std::string_view message);
void LogDebug(std::string_view message);

}  // namespace SDK::Scripts::Utils::Debuger
