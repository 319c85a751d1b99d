#include "platform/automation/logReport.h"

#include <deque>
#include <mutex>

#include "engine/base/Clock.h"
#include "engine/base/Lasting.h"
#include "engine/base/Log.h"

using namespace Engine;

namespace ExtraPocoSDK::logReport {
namespace {

struct reportlog {
    std::string msg;
    int level;
};

struct Capture {
    std::string Text() const {
        std::string text;
        for (const reportlog& line : logs) text.append("\r\n").append(line.msg);
        return text;
    }

    void Clear() {
        logs.clear();
        bytes = 0;
    }

    std::mutex lock;
    std::deque<reportlog> logs;
    std::size_t bytes = 0;
};

std::string_view TagOf(int logType) {
    constexpr std::string_view tags[] = {"[Error]", "[Assert]", "[Warning]", "[Log]", "[Exception]"};
    return logType >= 0 && logType < std::ssize(tags) ? tags[logType] : "";
}

}  // namespace

void initLogReport() {
    Log::Subscribe([](LogKind kind, std::string_view text) { ReceivedLog(text, "", static_cast<int>(kind)); });
}

void ReceivedLog(std::string_view logString, std::string_view /*stackTrace*/, int logType) {
    const Date now = Clock::LocalDate();
    std::string line = fmt::format("[{:04}-{:02}-{:02} {:02}:{:02}:{:02}]{}{}", now.year, now.month, now.day, now.hour,
                                   now.minute, now.second, TagOf(logType), logString);

    Capture& capture = Lasting<Capture>();
    const std::scoped_lock lock(capture.lock);
    capture.bytes += line.size();
    capture.logs.push_back({std::move(line), logType});
    while (capture.bytes > capacity && capture.logs.size() > 1) {
        capture.bytes -= capture.logs.front().msg.size();
        capture.logs.pop_front();
    }
}

std::string getLogData() {
    Capture& capture = Lasting<Capture>();
    const std::scoped_lock lock(capture.lock);
    return capture.Text();
}

void clearLogcat() {
    Capture& capture = Lasting<Capture>();
    const std::scoped_lock lock(capture.lock);
    capture.Clear();
}

std::string takeLogData() {
    Capture& capture = Lasting<Capture>();
    const std::scoped_lock lock(capture.lock);
    std::string text = capture.Text();
    capture.Clear();
    return text;
}

}  // namespace ExtraPocoSDK::logReport
