#include "platform/automation/ExtralHttpClient.h"

#include "engine/base/Lasting.h"
#include "engine/base/Text.h"
#include "engine/net/WebRequest.h"

using namespace Engine;

namespace ExtraPocoSDK::ExtralHttpClient {
namespace {

struct Calls : SDK::Scripts::Utils::WebCalls {
    Calls() : WebCalls("[SDK]:[Http] -> ", "请求已存在,放弃本次请求 ") {}
};

std::string ToAscii(std::string_view text) {
    constexpr char32_t lastAscii = 0x7F;
    std::string ascii;
    while (!text.empty()) {
        const char32_t character = Text::TakeCodePoint(text);
        ascii += character <= lastAscii ? static_cast<char>(character) : '?';
    }
    return ascii;
}

}  // namespace

void Request(const std::string& url, const std::string& param, WebCallBack webCallBack, const std::string& type,
             bool isTimeOut, int timeOut, bool isText) {
    Lasting<Calls>().Start({url, param, std::move(webCallBack)}, [&] {
        auto request = type == "POST" ? WebRequest::Post(url, ToAscii(param)) : WebRequest::Get(url);
        request->SetMethod(type);
        request->SetHeader("Content-Type", isText ? "text/plain" : "application/json");
        if (isTimeOut) request->SetTimeout(timeOut);
        return request;
    });
}

bool IsInFlight(const std::string& url) { return Lasting<Calls>().IsInFlight(url); }

}  // namespace ExtraPocoSDK::ExtralHttpClient
