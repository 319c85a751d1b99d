#pragma once

#include <functional>
#include <source_location>
#include <string>
#include <string_view>

/// The safe call, and the queue that carries work from pool threads to the main thread.
namespace SDK::Scripts::Utils::Common {

using SafeFunc = std::function<void()>;
using ThreadFunc = std::function<void()>;

/// Runs `function`, if there is one. An error is swallowed without a log line, and `onError` runs instead.
void SafeCall(const SafeFunc& function, const SafeFunc& onError = nullptr);

/// From any thread: queues the function for the main thread.
void ChildThreadCall(ThreadFunc function);

/// Runs the oldest queued functions, five at most. After an error, which reaches the caller, the rest wait.
void SendMessageByMainThread();

/// Milliseconds since these functions were first used.
int GetTick();

/// "Type.Method------>>text". A logging helper passes on its own caller's place, taken as a default argument.
/// The lambda of a safe call has no name, so the whole call stack stands for it.
std::string GetFunctionName(std::string_view text, std::source_location caller = std::source_location::current());

}  // namespace SDK::Scripts::Utils::Common
