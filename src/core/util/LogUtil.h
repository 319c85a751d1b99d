#pragma once

#include <string_view>

/// Log lines that begin with the real seconds since start-up and ">".
class LogUtil {
public:
    static void Log(std::string_view log);
    static void LogWarning(std::string_view log);
    static void LogError(std::string_view log);
};
