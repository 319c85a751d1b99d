#pragma once

#include <deque>
#include <mutex>
#include <optional>
#include <string>

#include "engine/base/Log.h"

/// The error and exception lines of the log that wait to be reported, oldest first. Safe on any thread.
class ErrorReports {
public:
    /// A subscriber of the log; so it never logs, and never raises into the code that wrote the line. Bytes that are
    /// not UTF-8 become U+FFFD.
    void Capture(Engine::LogKind kind, std::string_view message) noexcept;

    std::optional<std::string> TakeFirst();

private:
    void Fold();

    std::mutex mutex;
    std::deque<std::string> records;
};
