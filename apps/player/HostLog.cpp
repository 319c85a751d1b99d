#include "player/HostLog.h"

#include <cerrno>
#include <cstring>

#include "engine/base/Clock.h"
#include "engine/base/Error.h"
#include "engine/base/Text.h"
#include "platform/utils/Mask.h"

using namespace Engine;

HostLog::HostLog(std::shared_ptr<Host> host, const std::string& file)
    : host(std::move(host)), stream(std::fopen(file.c_str(), "we"), &std::fclose) {
    if (!stream) throw Error("cannot write {}: {}", file, std::strerror(errno));
}

std::string HostLog::Call(const std::string& method, const std::vector<Argument>& arguments) {
    std::vector<std::string> values;
    for (const Argument& argument : arguments) {
        const auto* text = std::get_if<std::string>(&argument);
        values.push_back(text ? Text::QuoteJson(SDK::Scripts::Utils::Mask(*text))
                              : std::to_string(std::get<int>(argument)));
    }
    fmt::print(stream.get(), "{{\"frame\":{},\"method\":{},\"arguments\":[{}]}}\n", Clock::FrameCount(),
               Text::QuoteJson(method), Text::Join(values, ","));
    std::fflush(stream.get());
    return host->Call(method, arguments);
}
