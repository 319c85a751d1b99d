#pragma once

#include <exception>
#include <string_view>

#include <fmt/core.h>

#include "engine/base/Delegate.h"

namespace Engine {

enum class LogKind { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

/// The log stream. Any thread may write. A single argument is written as it stands; more go through fmt.
namespace Log {

using Subscriber = Delegate<void(LogKind, std::string_view)>;

void Write(LogKind kind, std::string_view text);

/// Switched off, the log drops every line but those of uncaught errors.
void SetEnabled(bool enabled);
bool IsEnabled();

/// The subscriber runs on the writing thread. Answers what `Unsubscribe` takes.
Subscriber Subscribe(Subscriber subscriber);
void Unsubscribe(const Subscriber& subscriber);

void WriteFormatted(LogKind kind, fmt::string_view format, fmt::format_args args);

inline void Info(std::string_view text) { Write(LogKind::Log, text); }
inline void Warning(std::string_view text) { Write(LogKind::Warning, text); }
inline void Error(std::string_view text) { Write(LogKind::Error, text); }
inline void Exception(const std::exception& error) { Write(LogKind::Exception, error.what()); }

template <class First, class... Rest>
void Info(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
    WriteFormatted(LogKind::Log, format, fmt::make_format_args(first, rest...));
}

template <class First, class... Rest>
void Warning(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
    WriteFormatted(LogKind::Warning, format, fmt::make_format_args(first, rest...));
}

template <class First, class... Rest>
void Error(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
    WriteFormatted(LogKind::Error, format, fmt::make_format_args(first, rest...));
}

}  // namespace Log

/// Runs `work`; an error that escapes it becomes an exception line. Answers whether it ran to its end.
template <class Work>
bool Guarded(Work&& work) {
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        Log::Exception(error);
        return false;
    }
}

}  // namespace Engine
