#pragma once

#include <string>
#include <string_view>

/// Keeps the engine's log for the UI-automation tool's uploads. Safe on any thread.
namespace ExtraPocoSDK::logReport {

/// Beyond this many bytes of lines, the oldest are dropped.
inline constexpr std::size_t capacity = std::size_t{4} << 20;

/// Captures from now on. Each call subscribes once more.
void initLogReport();

/// `logType` is the number of an `Engine::LogKind`. The stack trace is not kept.
void ReceivedLog(std::string_view logString, std::string_view stackTrace, int logType);

/// Every line, each behind "\r\n".
std::string getLogData();
void clearLogcat();

/// `getLogData` and `clearLogcat` in one step, so that no line falls between them.
std::string takeLogData();

}  // namespace ExtraPocoSDK::logReport
